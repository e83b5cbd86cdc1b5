// A drawn frame of the pile and the HUD beside bare SDL drawing a backdrop and as many quads, at the same size, and the
// drawn frames of every popup while it springs open. It needs a display, such as `xvfb-run -a`:
//
//     draw_bench --pile 100 [benchmark options]

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <random>
#include <stdexcept>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench/bench_game.h"
#include "engine/render/rendering.h"
#include "engine/render/video.h"
#include "ui/panels/ui_mgr.h"

namespace Bench {
namespace {

constexpr int kWidth = 720, kHeight = 1280;
/// Quads in the floor's picture, and their side in pixels: about a ball of the first level.
constexpr int kQuads = 250, kQuadSide = 56;

void DrawnFrame(benchmark::State& state, BenchGame& game) {
    int drawCalls = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game.RunFrame();
        state.ResumeTiming();
        Engine::Rendering::DrawFrame();
        Engine::Video::Present();
        drawCalls = Engine::Rendering::drawCalls();
    }
    state.counters["draw_calls"] = drawCalls;
}

double SecondsOf(void (*work)()) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void DrawAndPresent() {
    Engine::Rendering::DrawFrame();
    Engine::Video::Present();
}

/// The drawn frames from a popup's opening through its springing open; the logic between them is not timed. The time
/// is the slowest of them in each opening. The first opening decodes the panel's pictures, so its slowest frame is
/// `first_ms`, and `again_ms` is the slowest of the openings after it. The closing frames are drawn but not timed.
void DrawnPopup(benchmark::State& state, BenchGame& game, const Popup& popup) {
    std::optional<double> first;
    double again = 0;
    for (auto _ : state) {
        Tallowin::Game::UIMgr::S()->OpenPanel(popup.id, popup.args);
        double slowest = 0;
        for (int frame = 0; frame <= kSpringFrames; ++frame) {
            game.RunFrame();
            slowest = std::max(slowest, SecondsOf(DrawAndPresent));
        }
        if (!Tallowin::Game::UIMgr::S()->FindPanel(popup.id)) state.SkipWithError("the panel did not open");
        state.SetIterationTime(slowest);
        if (first) again = std::max(again, slowest);
        if (!first) first = slowest;

        Tallowin::Game::UIMgr::S()->ClosePanelAsUIID(popup.id);
        for (int frame = 0; frame < kSpringFrames; ++frame) {
            game.RunFrame();
            DrawAndPresent();
        }
    }
    state.counters["first_ms"] = first.value_or(0) * 1000;
    state.counters["again_ms"] = again * 1000;
}

/// Its own window and renderer beside the game's, which it leaves alone: SDL lets each window have one.
class BareDrawing {
public:
    BareDrawing() {
        m_Window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                    SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (m_Window) m_Renderer = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_ACCELERATED);
        if (!m_Renderer) throw std::runtime_error(std::string("no bare renderer: ") + SDL_GetError());
        m_Backdrop = MakeTexture(kWidth, kHeight, [](int, int y) { return 0xff203040u + (y * 255 / kHeight); });
        m_Quad = MakeTexture(kQuadSide, kQuadSide, [](int x, int y) {
            const int dx = 2 * x - kQuadSide, dy = 2 * y - kQuadSide;
            return dx * dx + dy * dy < kQuadSide * kQuadSide ? 0xffe0a040u : 0u;
        });
        SDL_SetTextureBlendMode(m_Quad, SDL_BLENDMODE_BLEND);
        std::mt19937 random(1);
        for (SDL_Rect& place : m_Places) {
            place = {static_cast<int>(random() % (kWidth - kQuadSide)),
                     static_cast<int>(random() % (kHeight - kQuadSide)), kQuadSide, kQuadSide};
        }
    }
    ~BareDrawing() {
        SDL_DestroyRenderer(m_Renderer);
        SDL_DestroyWindow(m_Window);
    }
    BareDrawing(const BareDrawing&) = delete;
    BareDrawing& operator=(const BareDrawing&) = delete;

    void DrawFrame() {
        SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_Renderer);
        SDL_RenderCopy(m_Renderer, m_Backdrop, nullptr, nullptr);
        for (const SDL_Rect& place : m_Places) SDL_RenderCopy(m_Renderer, m_Quad, nullptr, &place);
        SDL_RenderPresent(m_Renderer);
    }

private:
    template <class Shade>
    SDL_Texture* MakeTexture(int width, int height, Shade shade) {
        std::vector<Uint32> pixels(static_cast<size_t>(width) * height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) pixels[static_cast<size_t>(y) * width + x] = shade(x, y);
        }
        SDL_Texture* texture =
            SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
        SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
        return texture;
    }

    SDL_Window* m_Window = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
    SDL_Texture* m_Backdrop = nullptr;
    SDL_Texture* m_Quad = nullptr;
    SDL_Rect m_Places[kQuads];
};

void BareDraw(benchmark::State& state) {
    BareDrawing drawing;
    for (auto _ : state) drawing.DrawFrame();
    state.counters["draw_calls"] = kQuads + 1;
}

}  // namespace
}  // namespace Bench

int main(int argc, char** argv) {
    using namespace Bench;
    const int pile = StartBenchmarks(argc, argv);
    if (pile < 0) return 2;

    // The game draws every frame of play, so the first popup is not charged with the first pictures of all.
    BenchGame game(pile, true);
    game.Settle(DrawAndPresent);
    benchmark::RegisterBenchmark(("DrawnFrame/" + std::to_string(pile)).c_str(), DrawnFrame, std::ref(game))
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BareDraw", BareDraw)->Unit(benchmark::kMicrosecond);
    RegisterPopupBenchmarks("DrawnPopup", DrawnPopup, game);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
