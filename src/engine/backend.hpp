#pragma once

#include <string>
#include <vector>

#include "engine/audio.hpp"
#include "engine/canvas.hpp"
#include "engine/input.hpp"
#include "engine/sounds.hpp"
#include "engine/sprites.hpp"

namespace engine {

// A platform: where frames are shown, sound is heard and input comes from.
class Backend {
  public:
    virtual ~Backend() = default;

    // Called once, after the manifests are read: the real backend loads art and sound.
    virtual void load(const SpriteRegistry& sprites, const SoundRegistry& sounds) = 0;

    virtual Canvas& canvas() = 0;
    virtual AudioOut& audio() = 0;

    // Appends the input that arrived since the last call; false once the player closed the game.
    virtual bool poll(std::vector<InputEvent>& events) = 0;

    // Input a script plays, given to the devices it would come from: a backend with a keyboard
    // and a mouse of its own types the keys into the one and moves and clicks the other, and
    // they come back from the next poll as what is played by hand does. What it cannot give its
    // devices (all of it, for a backend without any) is appended to `direct`, for the game to take
    // as it is.
    virtual void deliver(const std::vector<InputEvent>& scripted, std::vector<InputEvent>& direct) {
        direct.insert(direct.end(), scripted.begin(), scripted.end());
    }

    // A frame is drawn between begin_frame and present; a screenshot taken before present
    // holds exactly what the window is about to show.
    virtual void begin_frame(Color clear) = 0;
    virtual bool screenshot(const std::string& png_path, std::string& error) = 0;
    virtual void present() = 0;

    // Waits until the next step of a loop running at `fps` steps a second is due.
    virtual void pace(int fps) = 0;
};

}  // namespace engine
