/*
 * Records drawing calls in memory instead of rendering them, so a test can inspect what a frame
 * drew. set_blend and surface_target change state that later calls copy into their records, so the
 * order of calls matters. Live surface ids are kept apart from the records, which lets a test
 * clear the drawing or lose the surfaces independently.
 */
#pragma once

#include <set>
#include <vector>

#include "engine/canvas.hpp"

namespace testsupport {

// A canvas with off-screen surfaces that keeps every sprite drawn, with the surface it was
// drawn on and the blending in force, and every surface fill and surface drawn.
class TelaComSuperficies final : public engine::Canvas {
  public:
    struct Sprite {
        int alvo;
        engine::BlendMode mistura;
        int frame;
        double x, y, escala;
    };
    struct Limpeza {
        int alvo;
        engine::Color cor;
        double alpha;
    };
    struct Superficie {
        int id;
        engine::BlendMode mistura;
        double x, y, xscale, yscale;
    };
    std::vector<Sprite> sprites;
    std::vector<Limpeza> limpezas;
    std::vector<Superficie> superficies;
    int criadas = 0;

    // Empties the records but keeps the live surfaces, the current target and blend mode, and the
    // count in criadas. Called just before a frame, it leaves only that frame's drawing in the
    // lists.
    void limpar() {
        sprites.clear();
        limpezas.clear();
        superficies.clear();
    }
    // Forgets the ids without any surface_free call, so surface_exists turns false for a caller
    // still holding one.
    void perder_superficies() { vivas_.clear(); }
    std::vector<Sprite> no_alvo(int alvo) const {
        std::vector<Sprite> s;
        for (const Sprite& p : sprites)
            if (p.alvo == alvo) s.push_back(p);
        return s;
    }

    void set_view(const engine::Rect&) override {}
    void set_screen_space() override {}
    void sprite(engine::SpriteId, int frame, double x, double y, double xscale, double, double,
                engine::Color, double) override {
        // Only the horizontal scale is kept; a different vertical one would go unnoticed.
        sprites.push_back({alvo_, mistura_, frame, x, y, xscale});
    }
    void sprite_part(engine::SpriteId, int, double, double, double, double, double, double, double,
                     double, engine::Color, double) override {}
    void text(double, double, std::string_view, engine::Color, double, double, double,
              double) override {}
    void rect(double, double, double, double, engine::Color, double, bool) override {}
    void line(double, double, double, double, engine::Color, double, double) override {}
    void circle(double, double, double, engine::Color, double, bool) override {}
    void set_blend(engine::BlendMode mode) override { mistura_ = mode; }
    int surface_create(int, int) override {
        ++criadas;
        // Ids start at 1 and are not reused, even after a loss, so a stale id cannot match a new
        // surface and the initial target 0 belongs to none.
        vivas_.insert(++proxima_);
        return proxima_;
    }
    void surface_free(int s) override { vivas_.erase(s); }
    bool surface_exists(int s) const override { return vivas_.count(s) > 0; }
    void surface_target(int s) override { alvo_ = s; }
    void surface_clear(engine::Color cor, double alpha) override {
        limpezas.push_back({alvo_, cor, alpha});
    }
    void surface_draw(int s, double x, double y, double xscale, double yscale, engine::Color,
                      double) override {
        superficies.push_back({s, mistura_, x, y, xscale, yscale});
    }

  private:
    std::set<int> vivas_;
    int proxima_ = 0;
    int alvo_ = 0;
    engine::BlendMode mistura_ = engine::BlendMode::Normal;
};

}  // namespace testsupport
