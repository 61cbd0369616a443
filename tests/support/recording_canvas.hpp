#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas.hpp"

namespace testsupport {

// A canvas that keeps what is drawn on it: each sprite, text, rectangle and circle with what a
// test asks of it, and every call in order, for what is drawn over what. It has no off-screen
// surfaces: making one gives the screen, and none ever exists.
class RecordingCanvas final : public engine::Canvas {
  public:
    struct Sprite {
        engine::SpriteId sprite;
        int frame;
        double x, y, xscale, yscale, angle;
        engine::Color tint;
        double alpha;
        bool part;  // drawn with sprite_part, (x, y) being the part's top-left corner
        double left, top, width, height;  // the part of the frame drawn, with sprite_part
    };
    struct Text {
        double x, y;
        std::string text;
        engine::Color color;
        double alpha, xscale, yscale;
    };
    struct Rect {
        double x1, y1, x2, y2;
        engine::Color color;
        double alpha;
        bool outline;
    };
    struct Circle {
        double x, y, radius;
        engine::Color color;
        double alpha;
    };
    // One call of any kind: "sprite", "sprite_part", "text", "rect", "line", "circle" or
    // "blend", and the point it was drawn at.
    struct Call {
        std::string what;
        double x = 0, y = 0;
    };

    std::vector<Sprite> sprites;
    std::vector<Text> texts;
    std::vector<Rect> rects;
    std::vector<Circle> circles;
    std::vector<engine::BlendMode> blends;
    std::vector<Call> calls;

    void clear() {
        sprites.clear();
        texts.clear();
        rects.clear();
        circles.clear();
        blends.clear();
        calls.clear();
    }
    const Text* find_text(std::string_view text) const {
        for (const Text& t : texts)
            if (t.text == text) return &t;
        return nullptr;
    }
    bool shows(std::string_view text) const { return find_text(text) != nullptr; }

    void set_view(const engine::Rect&) override {}
    void set_screen_space() override {}
    void sprite(engine::SpriteId s, int frame, double x, double y, double xscale, double yscale,
                double angle, engine::Color tint, double alpha) override {
        sprites.push_back({s, frame, x, y, xscale, yscale, angle, tint, alpha, false, 0, 0, 0, 0});
        calls.push_back({"sprite", x, y});
    }
    void sprite_part(engine::SpriteId s, int frame, double left, double top, double width,
                     double height, double x, double y, double xscale, double yscale,
                     engine::Color tint, double alpha) override {
        sprites.push_back(
            {s, frame, x, y, xscale, yscale, 0, tint, alpha, true, left, top, width, height});
        calls.push_back({"sprite_part", x, y});
    }
    void text(double x, double y, std::string_view t, engine::Color color, double alpha,
              double xscale, double yscale, double) override {
        texts.push_back({x, y, std::string(t), color, alpha, xscale, yscale});
        calls.push_back({"text", x, y});
    }
    void rect(double x1, double y1, double x2, double y2, engine::Color color, double alpha,
              bool outline) override {
        rects.push_back({x1, y1, x2, y2, color, alpha, outline});
        calls.push_back({"rect", x1, y1});
    }
    void line(double x1, double y1, double, double, engine::Color, double, double) override {
        calls.push_back({"line", x1, y1});
    }
    void circle(double x, double y, double radius, engine::Color color, double alpha,
                bool) override {
        circles.push_back({x, y, radius, color, alpha});
        calls.push_back({"circle", x, y});
    }
    void set_blend(engine::BlendMode mode) override {
        blends.push_back(mode);
        calls.push_back({"blend"});
    }
    int surface_create(int, int) override { return 0; }
    void surface_free(int) override {}
    bool surface_exists(int) const override { return false; }
    void surface_target(int) override {}
    void surface_clear(engine::Color, double) override {}
    void surface_draw(int, double, double, double, double, engine::Color, double) override {}
};

}  // namespace testsupport
