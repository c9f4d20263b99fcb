#pragma once
enum class InternetConnection { Connected = 0, NotConnected = 1 };
