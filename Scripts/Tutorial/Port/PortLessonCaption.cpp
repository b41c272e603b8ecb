#include "Scripts/Tutorial/Port/PortLessonCaption.h"

#include "Engine/Scene/GameObject.h"
#include "Scripts/Saves/TutorialSave.h"

namespace Corvane::Tutorial::Port {

void PortLessonCaption::OnEnable() {
    // The equipment lesson ends by sending the ship to sea, after it has been marked done: its line stays till then.
    const bool isArming = !_tutorialSave || !_tutorialSave->IsTutorialCompleted(Saves::TutorialType::Equipment);
    if (equipmentWords) {
        equipmentWords->SetActive(isArming);
    }
    if (upgradeWords) {
        upgradeWords->SetActive(!isArming);
    }
}

} // namespace Corvane::Tutorial::Port
