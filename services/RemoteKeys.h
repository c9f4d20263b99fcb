#pragma once
// Keys of the remote configuration.
namespace RemoteKeys {
inline constexpr const char* ShowMidLevelAds = "Is_Show_Add_Ads";
inline constexpr const char* ShowAppOpen = "Is_Show_AppOpen";
inline constexpr const char* SlowAI = "SlowAI";
}  // namespace RemoteKeys
