#pragma once
// Whether the device can reach the internet, as the connectivity gate (CheckInternet) reads it
// from the reachability service.
enum class InternetConnection { Connected = 0, NotConnected = 1 };
