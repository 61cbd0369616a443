/*
 * Lets the engine run with no window or sound device: loading, presenting and pacing do nothing,
 * and drawing and audio go to null objects that live as long as the backend.
 */
#include "platform/headless/headless_backend.hpp"

#include "engine/null_canvas.hpp"

namespace platform {

namespace {

class HeadlessBackend final : public engine::Backend {
  public:
    void load(const engine::SpriteRegistry&, const engine::SoundRegistry&) override {}
    engine::Canvas& canvas() override { return canvas_; }
    engine::AudioOut& audio() override { return audio_; }
    // Leaves the event list untouched, so no input comes from here.
    bool poll(std::vector<engine::InputEvent>&) override { return true; }
    void begin_frame(engine::Color) override {}
    // Fails with a message for the caller to report.
    bool screenshot(const std::string&, std::string& error) override {
        error = "no screenshots without a window; run without --headless";
        return false;
    }
    void present() override {}
    void pace(int) override {}

  private:
    engine::NullCanvas canvas_;
    engine::NullAudioOut audio_;
};

}  // namespace

std::unique_ptr<engine::Backend> make_headless_backend() {
    return std::make_unique<HeadlessBackend>();
}

}  // namespace platform
