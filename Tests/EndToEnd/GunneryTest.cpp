/*
 * Stages sea battles through the real saves, catalogues and scene loading. Saved equipment goes in
 * first, then the sea scene is loaded and stripped of foreign colliders, and hulks are added,
 * armed and removed while it runs. A hulk must be built before it can be armed, because its guns
 * are initialised with its hull and rigidbody.
 */
#include "Tests/EndToEnd/GunneryTest.h"

#include "Content/Maps/SeaScene.h"
#include "Content/Ships/ShipCatalogue.h"
#include "Content/Weapons/WeaponCatalogue.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/PerRun.h"
#include "Scripts/Attachments/ShipSideAttachments.h"
#include "Scripts/Data/ItemData.h"
#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/Saves/WeaponsSave.h"
#include "Scripts/Ship/Components/ShipPhysicsComponent.h"
#include "Scripts/Ship/Components/ShipSelector.h"
#include "Scripts/Ship/Components/ShipSide.h"
#include "Scripts/Ship/Data/ShipModel.h"
#include "Scripts/Ship/ShipController.h"
#include "Scripts/Units/Data/UnitsRegistry.h"
#include "Scripts/Weapon/Cannon.h"
#include "Scripts/Weapon/Projectiles/CannonBall.h"
#include "Tests/Scripts/Units/Hulk.h"

namespace Tests {

using namespace Engine;
using namespace Corvane;
using Corvane::Ship::Components::ShipFireComponent;

namespace {

// Fills every spot of every side with one cannon model, taking no account of a saved loadout.
// InitWeapon dereferences the model, so weapon and sector have to be set before Init.
class HulkGuns final : public ShipFireComponent {
public:
    const Weapon::Data::CannonModel* weapon = nullptr;
    const Corvane::Ship::Data::AttackSector* sector = nullptr;

private:
    void InitWeapon() override {
        for (const auto& [type, side] : _sides) {
            side->SetAttackSector(sector);
            for (const AttachmentSpot& spot : side->attachments->spots) {
                Mount(*TakeCannon(*weapon), *weapon, 0, *side, spot, sector);
            }
        }
    }
};

} // namespace

void GunneryTest::SaveLoadout(const Loadout& loadout) {
    auto& equipment = Resolve<Saves::ShipsSave>().GetSelectedShipData()->equipment;
    equipment.clear();
    Resolve<Saves::WeaponsSave>().ClearAll();
    for (const auto& [slot, weapon] : loadout) {
        // The GUID doubles as the slot id, so {"Left_spot_0", "Mid_0"} becomes an item Mid_0 with
        // GUID Left_spot_0, and the equipment entry names Left_spot_0 twice. Ids are stored
        // unchecked, which lets a test save broken entries.
        Resolve<Saves::WeaponsSave>().Add(std::make_shared<Data::ItemData>(Data::ItemData{.id = weapon, .guid = slot}));
        equipment.push_back(
            std::make_shared<Saves::ShipSaveData::EquipmentData>(Saves::ShipSaveData::EquipmentData{slot, slot}));
    }
}

void GunneryTest::PutToSea() {
    // The first voyage's waters have no enemies of their own, and their islands are made harmless.
    SceneManager::Register("GunneryRange", [](Container& scene) { Content::BuildSeaScene(scene, "Tutorial"); });
    Play("load GunneryRange\nwait 0.2");
    // This runs once, so hulks added later keep their colliders.
    for (const auto& collider : FindAllInScene<Collider>()) {
        if (!collider->GetTransform().IsChildOf(Player().GetTransform())) {
            collider->SetEnabled(false);
        }
    }
    Player().Teleport(Vector3::Zero, Quaternion::Identity);
}

// The id must exist in the catalogue, since the result of Find is dereferenced. The hull is
// parented to the unit and gets its mass and physics before InitShip ties it to health and
// faction.
GunneryTest::Ship& GunneryTest::AddHulk(Vector3 position, float yaw, const std::string& id, float health) {
    auto& ships = PerRun<Content::ShipCatalogue>();
    const auto& model = *ships.Find(id);
    Ship& unit = Instantiate("Hulk", BuildHulk);
    const auto physics = unit.GetComponent<Corvane::Ship::Components::ShipPhysicsComponent>();
    auto& hull = dynamic_cast<Corvane::Ship::Components::ShipSelector&>(
        ships.pool.GetPrefab(model.GetShipType()).Instantiate(unit.GetTransform()));
    auto& ship = hull.GetGameplayVariant();
    physics->root->mass = model.mass;
    ship.Init(physics->root);
    physics->Init(ship);
    physics->Spawn(position, Quaternion::Euler(0.0f, yaw, 0.0f));
    unit.InitShip(ship, health, model.hpBarOffset, Factions::Faction::Corvane, false, 0.0f);
    Resolve<Units::Data::UnitsRegistry>().RegisterUnit(unit);
    Game().Step(2);
    return unit;
}

ShipFireComponent& GunneryTest::Arm(Ship& hulk, const std::string& weapon, const std::string& shipId) {
    auto& guns = hulk.GetGameObject().AddComponent<HulkGuns>();
    guns.weaponsPool = &PerRun<Content::WeaponCatalogue>().weaponsPool;
    guns.weapon = PerRun<Content::WeaponCatalogue>().Find(weapon);
    // The sector comes from shipId's model and not from the hulk, so a test that fires another
    // hull passes the id it gave AddHulk.
    guns.sector = &PerRun<Content::ShipCatalogue>().Find(shipId)->attackSector;
    guns.Init(nullptr, hulk.ShipInstance()->root, *hulk.ShipInstance());
    return guns;
}

void GunneryTest::Remove(Ship& hulk) {
    // Unregistering comes before destruction, so the registry does not keep a destroyed unit. The
    // caller's reference is dead afterwards.
    Resolve<Units::Data::UnitsRegistry>().UnregisterUnit(hulk);
    hulk.GetGameObject().Destroy();
    Game().Step();
}

void GunneryTest::AwaitLastBall() {
    // Without this pause the condition could hold before the first ball has appeared.
    Game().Wait(0.2);
    EXPECT_TRUE(Game().RunUntil([] { return !FindInScene<Weapon::Projectiles::CannonBall>(); }, 5.0));
}

} // namespace Tests
