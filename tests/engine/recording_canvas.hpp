/*
 * Stands in for a real canvas in tests by noting drawing calls instead of carrying them out.
 * Sprites, text, shapes and blend changes go into one list in the order they were made, which a
 * test reads directly or filters by kind with of. View changes and surface calls leave no entry.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/canvas.hpp"

namespace enginetest {

// A canvas that keeps what was drawn, so a test can see where, in what colour and how
// opaque each thing was.
class RecordingCanvas final : public engine::Canvas {
  public:
    // The methods below fill this by position, so the order of the fields matters; those a call
    // leaves out keep their defaults.
    struct Call {
        std::string what;  // sprite, rect, line, circle, blend
        double x = 0, y = 0;
        engine::Color color = engine::kWhite;
        double alpha = 1;
        // A sprite's frame or, for a blend entry, the blend mode as a number.
        int frame = 0;
        double size = 0;  // a circle's radius, a sprite's x scale
    };
    // Grows until the test clears it, so calls from several frames add up.
    std::vector<Call> calls;

    void set_view(const engine::Rect&) override {}
    void set_screen_space() override {}
    void sprite(engine::SpriteId, int frame, double x, double y, double xscale, double, double,
                engine::Color tint, double alpha) override {
        calls.push_back({"sprite", x, y, tint, alpha, frame, xscale});
    }
    void sprite_part(engine::SpriteId, int, double, double, double, double, double x, double y,
                     double, double, engine::Color tint, double alpha) override {
        // Keeps where the part lands, not which part of the sprite was taken.
        calls.push_back({"sprite_part", x, y, tint, alpha});
    }
    void text(double x, double y, std::string_view, engine::Color color, double alpha, double,
              double, double) override {
        calls.push_back({"text", x, y, color, alpha});
    }
    void rect(double x1, double y1, double, double, engine::Color color, double alpha,
              bool) override {
        // Only the first corner is kept; the rectangle's extent cannot be checked from the entry.
        calls.push_back({"rect", x1, y1, color, alpha});
    }
    void line(double x1, double y1, double, double, engine::Color color, double alpha,
              double) override {
        calls.push_back({"line", x1, y1, color, alpha});
    }
    void circle(double x, double y, double radius, engine::Color color, double alpha,
                bool) override {
        calls.push_back({"circle", x, y, color, alpha, 0, radius});
    }
    void set_blend(engine::BlendMode mode) override {
        calls.push_back({"blend", 0, 0, engine::kWhite, 1, int(mode)});
    }
    // Every surface gets the id 0, and surface_exists still answers false for it.
    int surface_create(int, int) override { return 0; }
    void surface_free(int) override {}
    bool surface_exists(int) const override { return false; }
    void surface_target(int) override {}
    void surface_clear(engine::Color, double) override {}
    void surface_draw(int, double, double, double, double, engine::Color, double) override {}

    // Returns copies in drawing order, or an empty list when nothing matches. The kind must equal
    // the stored word exactly, so "sprite" does not find "sprite_part".
    std::vector<Call> of(const std::string& what) const {
        std::vector<Call> out;
        for (const Call& c : calls)
            if (c.what == what) out.push_back(c);
        return out;
    }
};

}  // namespace enginetest
