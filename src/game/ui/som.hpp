#pragma once

namespace engine {
class World;
}

namespace game {

void tocar(engine::World& world, const char* som);
// Starts `musica` looping unless it is already the track that plays.
void tocar_musica(engine::World& world, const char* musica);

}  // namespace game
