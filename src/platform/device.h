#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

/// What the program knows of the computer it runs on. Main thread only.
namespace Platform::Device {

inline constexpr float kDefaultDpi = 160;

/// Logical pixels per inch: what the window last reported, or `kDefaultDpi` when that was not above 0.
float dpi();
void SetDpi(float dpi);

/// 32 hexadecimal digits, drawn once per data folder. It tells nothing about the computer or its user.
std::string uniqueId();

std::string model();
std::string operatingSystem();

/// The English name of the locale's language, such as "Portuguese" or "ChineseTraditional"; else "Unknown".
std::string systemLanguage();

/// True unless set otherwise: the services answer from this computer, so they are always within reach.
bool isNetworkReachable();
void SetNetworkReachable(bool reachable);

/// What only the window system can do. Without it the copy buffer is private to the process and nothing vibrates.
struct Backend {
    std::function<std::string()> getClipboard;
    std::function<void(const std::string& text)> setClipboard;
    std::function<void(std::int64_t milliseconds)> vibrate;
};

void SetBackend(Backend backend);

std::string clipboard();
void SetClipboard(std::string_view text);
void Vibrate(std::int64_t milliseconds);

}  // namespace Platform::Device
