/*
 * Looks up the level's object types by name and keeps the pointers in function-local statics, so
 * the name search is done on the first call and later calls return the stored pointer. Single
 * types go through by_name and the ground groups through kinds; both work on a reference to the
 * caller's own static. tipo_opcional keeps nothing: it searches at each call and passes on a null
 * result.
 */
#include "game/player/familias.hpp"

#include <array>

namespace game {

namespace {

// Registered types live as long as the program, so a found type can be kept.
const engine::ObjectType& by_name(const engine::ObjectType*& cache, const char* name) {
    if (!cache) cache = &engine::types().get(name);
    return *cache;
}

template <std::size_t N>
std::span<const engine::ObjectType* const> kinds(std::array<const engine::ObjectType*, N>& cache,
                                                 const std::array<const char*, N>& names) {
    // Slots are filled in order, so a non-null last slot means the whole group is ready. The
    // returned span points into the cache, which therefore has to be static in the caller.
    if (!cache[N - 1])
        for (std::size_t i = 0; i < N; ++i) cache[i] = &engine::types().get(names[i]);
    return cache;
}

}  // namespace

const engine::ObjectType& Colisor_Pai() {
    static const engine::ObjectType* t = nullptr;
    return by_name(t, "Colisor_Pai");
}

const engine::ObjectType& Colisor_Atravessavel() {
    static const engine::ObjectType* t = nullptr;
    return by_name(t, "Colisor_Atravessavel");
}

const engine::ObjectType& Escada() {
    static const engine::ObjectType* t = nullptr;
    return by_name(t, "Escada");
}

const engine::ObjectType& Nadando() {
    static const engine::ObjectType* t = nullptr;
    return by_name(t, "Nadando");
}

std::span<const engine::ObjectType* const> chao_normal() {
    static std::array<const engine::ObjectType*, 4> cache{};
    return kinds(cache, {"Bloqueio_Reto_Atravessavel", "Bloqueio_Reto", "Bloqueio_Reto_Vertical",
                         "Bloqueio_Angular"});
}

std::span<const engine::ObjectType* const> chao_gelo() {
    static std::array<const engine::ObjectType*, 4> cache{};
    return kinds(cache, {"Bloqueio_Reto_Atravessavel_Gelo", "Bloqueio_Reto_Gelo",
                         "Bloqueio_Reto_Vertical_Gelo", "Bloqueio_Angular_Gelo"});
}

const engine::ObjectType* tipo_opcional(const char* name) {
    return engine::types().find(name);
}

}  // namespace game
