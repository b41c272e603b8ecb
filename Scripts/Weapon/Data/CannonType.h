#pragma once

namespace Corvane::Weapon::Data {

/// The weapon families.
enum class CannonType { Medium, Long, Fire, Mortar, Grapeshot, Multi };

// The weapons of each family, which key its templates in the weapons pool.
enum class MediumCannonType { Mid_0, Mid_1, Mid_2, Mid_3, Mid_4, Mid_5 };
enum class LongCannonType { Long_1, Long_2, Long_3, Long_4, Long_5 };
enum class FireCannonType { Fire_1, Fire_2, Fire_3, Fire_4, Fire_5 };
enum class MortarCannonType { Thick_1, Thick_2, Thick_3, Thick_4, Thick_5 };
enum class GrapeshotCannonType { Grapeshot_1, Grapeshot_2, Grapeshot_3, Grapeshot_4, Grapeshot_5 };
enum class MultiCannonType { Multi_1, Multi_2, Multi_3, Multi_4, Multi_5 };

} // namespace Corvane::Weapon::Data
