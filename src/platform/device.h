#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

/// What the program knows of the computer it runs on. Main thread only.
namespace Platform::Device {

inline constexpr float kDefaultDpi = 160;

/// The surface the game is shown on. The window keeps it up to date.
struct Display {
    int width = 720;
    int height = 1280;
    /// 0 when unknown.
    float dpi = 0;
};

const Display& display();
void SetDisplay(const Display& display);

/// The display's dots per inch, or `kDefaultDpi` when it does not say.
float dpi();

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
