/*
 * Pays an amount into the wallet while coins fly to the counter. Each drain keeps what it still
 * owes in a record shared by the list and the flight's callbacks, and every payment passes through
 * Credit.
 */
#include "Scripts/UI/ProgressDrainController.h"

#include "Engine/Render/Camera.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/UI/FlyCurrencyAnimation.h"

namespace Corvane::UI {

using namespace Engine;

void ProgressDrainController::BeginDrain(Economy::CurrencyType type, const Transform& originTransform, int amount,
                                         float totalDuration, const Callback<>& onComplete, bool reverseArc,
                                         std::optional<int> forceVisualCoinsCount) {
    if (amount <= 0) {
        return;
    }
    // A copy of the pointer, since a later drain may make the vector move its elements.
    const std::shared_ptr<Drain> drain = _drains.emplace_back(std::make_shared<Drain>(Drain{type, amount}));
    const Callback<int> onCoinArrived(this, [this, drain](int value) { Credit(*drain, value); });
    const Callback<> onCompleted(this, [this, drain, onComplete] {
        // Leaves the list before onComplete runs, so that the caller no longer finds this drain in
        // IsDraining.
        std::erase(_drains, drain);
        onComplete();
    });

    const Vector3 origin = Camera::Main()->WorldToScreenPoint(originTransform.Position());
    flyAnimation->Play(amount, totalDuration, {origin.x, origin.y, 0.0f}, counterIcon->Position(),
                       _currencyModel->GetResourceIcon(type), onCoinArrived, onCompleted,
                       {.reverseArc = reverseArc,
                        .currencyType = Economy::CurrencyType::Coins,
                        .forceVisualCoinsCount = forceVisualCoinsCount});
}

void ProgressDrainController::Pause() {
    flyAnimation->Pause();
}

void ProgressDrainController::Resume() {
    flyAnimation->Resume();
}

void ProgressDrainController::OnDestroy() {
    for (const std::shared_ptr<Drain>& drain : std::exchange(_drains, {})) {
        Credit(*drain, drain->remaining);
    }
}

void ProgressDrainController::OnApplicationPause(bool isPaused) {
    if (isPaused) {
        // The drains stay listed until their flights complete, so IsDraining can be true with
        // nothing left to pay.
        for (const std::shared_ptr<Drain>& drain : _drains) {
            Credit(*drain, drain->remaining);
        }
    }
}

void ProgressDrainController::Credit(Drain& drain, int value) {
    // The cap prevents double payment: if 3 of 10 have landed, a pause pays 7, and later coins
    // find 0 remaining.
    const int paid = std::min(value, drain.remaining);
    if (paid > 0) {
        drain.remaining -= paid;
        _currencyModel->Add(drain.type, paid);
    }
}

} // namespace Corvane::UI
