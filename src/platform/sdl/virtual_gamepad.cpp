#include "platform/sdl/virtual_gamepad.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/sdl/sdl_events.hpp"

namespace platform {

VirtualGamepad::VirtualGamepad() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    // Every button and axis of the standard controller, in SDL's order: the mapping SDL makes
    // from these masks then gives joystick button n to controller button n, and so for axes.
    desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    desc.name = "Cerejeira virtual gamepad";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0)
        throw std::runtime_error(std::string("cannot plug in a virtual gamepad: ") +
                                 SDL_GetError());
    joystick_ = SDL_JoystickOpen(index);
    if (!joystick_) {
        const std::string error = SDL_GetError();
        SDL_JoystickDetachVirtual(index);
        throw std::runtime_error("cannot open the virtual gamepad: " + error);
    }
    instance_ = SDL_JoystickInstanceID(joystick_);
}

VirtualGamepad::~VirtualGamepad() {
    SDL_JoystickClose(joystick_);
    // Device indexes shift as pads come and go: find this one's by its instance.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_JoystickGetDeviceInstanceID(i) == instance_) {
            SDL_JoystickDetachVirtual(i);
            return;
        }
    }
}

void VirtualGamepad::press(engine::PadButton button, bool down) {
    SDL_JoystickSetVirtualButton(joystick_, sdl_button(button), down ? SDL_PRESSED : SDL_RELEASED);
}

void VirtualGamepad::move(engine::PadAxis axis, double position) {
    const double p = std::clamp(position, -1.0, 1.0);
    SDL_JoystickSetVirtualAxis(joystick_, sdl_axis(axis), Sint16(std::lround(p * 32767)));
}

}  // namespace platform
