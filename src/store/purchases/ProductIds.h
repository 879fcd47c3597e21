#pragma once

#include <string_view>

/// The store's ids of what is sold for real money. The prefix of an id decides what its purchase grants.
namespace ProductIds {

inline constexpr std::string_view PackagePrefix = "com.kestrune.novaquill.hardcurrency.package";
inline constexpr std::string_view BundlePrefix = "com.kestrune.novaquill.bundle";
inline constexpr std::string_view PiggyBank = "com.kestrune.novaquill.hardcurrency.piggybank";

/// Value tags compare with this one.
inline constexpr std::string_view BasePackage = "com.kestrune.novaquill.hardcurrency.package1";
inline constexpr std::string_view MostPopularPackage = "com.kestrune.novaquill.hardcurrency.package4";
inline constexpr std::string_view BestValuePackage = "com.kestrune.novaquill.hardcurrency.package6";

} // namespace ProductIds
