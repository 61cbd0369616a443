#pragma once

#include <string>

#include "engine/instance.hpp"

namespace game {

// The run-long black veil over the view. Each new room clears it by a tenth a frame; a room
// is left by darkening it first (Escurecer_Tela).
class Transicao : public engine::Instance {
  public:
    static constexpr double kProfundidade = -1e9;  // over everything drawn in the room

    void on_create() override;
    void on_room_start() override;
    void on_alarm(int timer) override;
    void on_draw(engine::Canvas& canvas) override;
};

// The fade-out every room change goes through, run from timer `timer` of `self` (set it to
// 1 to begin): while the veil is not yet black it darkens it by a tenth, holds off the
// veil's own clearing and fires again next frame. True once the screen is black, when the
// caller leaves the room.
bool Escurecer_Tela(engine::Instance& self, int timer);
// The same, going to room `sala` (a name or a room number) once the screen is black.
void Escurecer_Tela(engine::Instance& self, int timer, const std::string& sala);
void Escurecer_Tela(engine::Instance& self, int timer, int sala);

}  // namespace game
