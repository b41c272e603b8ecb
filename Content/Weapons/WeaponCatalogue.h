#pragma once

#include "Engine/Core/CsvTable.h"
#include "Scripts/PoolingSystem/MappedPools/ProjectilesPool.h"
#include "Scripts/PoolingSystem/WeaponsPool.h"
#include "Scripts/Weapon/Data/MortarCannonModel.h"
#include "Scripts/Weapon/Data/WeaponUIVisualSettings.h"

#include <memory>

namespace Content {

/// Every weapon, from Tables/Weapons.csv; how the mortars differ when they lob their shells, from
/// Tables/LobbedMortars.csv; and what each can become, from Tables/WeaponEvolutions.csv. A scene with guns lists
/// weaponsPool in its PoolManager, and one where they fire also projectilesPool.
struct WeaponCatalogue {
    using CannonModel = Corvane::Weapon::Data::CannonModel;

    PoolingSystem::WeaponsPool weaponsPool;
    PoolingSystem::ProjectilesPool projectilesPool;
    Corvane::Weapon::Data::WeaponUIVisualSettings uiSettings;

    WeaponCatalogue();

    /// Puts the weapons on the settings' list, and lets the mortars follow the settings' way of firing.
    void AddTo(Corvane::Game::GameSettings& settings);
    /// By its id, such as "Mid_1"; null when there is none.
    const CannonModel* Find(std::string_view id) const { return FindEditable(id); }
    /// The weapon that a cell names. Throws a DataError about that cell when there is none.
    const CannonModel& Require(const Engine::CsvRow& row, std::string_view column) const {
        return RequireEditable(row, column);
    }
    /// The weapons of a cell that holds ids between spaces. A "-", or an empty cell, gives null: an empty spot.
    std::vector<const CannonModel*> RequireList(const Engine::CsvRow& row, std::string_view column) const;

private:
    CannonModel* FindEditable(std::string_view id) const;
    CannonModel& RequireEditable(const Engine::CsvRow& row, std::string_view column) const;

    void AddWeapon(const Engine::CsvRow& row);
    template <class Model, class Kind>
    void AddIfOfFamily(const std::string& id, PoolingSystem::MappedPool<Kind>& pool);
    Corvane::Weapon::Data::MortarCannonModel& AddMortarVariant(const Corvane::Weapon::Data::MortarCannonModel& mortar,
                                                               const Engine::CsvRow& row);
    void AddEvolution(const Engine::CsvRow& row);

    std::vector<std::unique_ptr<CannonModel>> _weapons;
    std::vector<std::unique_ptr<Corvane::Weapon::Data::MortarCannonModel>> _mortarVariants;
};

} // namespace Content
