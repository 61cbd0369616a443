/*
 * Checks the game's real assets against what the code expects of them: room numbers, sound
 * indices, sprite frames and boxes, and a match in both directions between manifests and files.
 * The later tests open the sound files themselves. Small WAV and MIDI readers turn each file into
 * a plain struct, and the tests compare those values with the manifest's duration and with rules
 * for loudness, clicks, looping and variety. A file that is not of the expected format leaves the
 * struct at its defaults, which the first assertions on it then reject.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "asset_test_support.hpp"

namespace {

using assettest::game_assets;
namespace fs = std::filesystem;

TEST(GameAssets, LoadWithAFontFoundOnThisMachine) {
    const assets::Assets& a = game_assets();
    // Lower bounds, so adding assets does not break the test while a manifest that goes unread
    // does.
    EXPECT_GT(a.sprites.size(), 200);
    EXPECT_GT(a.sounds.all().size(), 70u);
    EXPECT_TRUE(fs::is_regular_file(a.font_path)) << a.font_path;
    EXPECT_EQ(fs::path(a.font_path).extension(), ".ttf");
}

TEST(GameAssets, EveryLevelRoomHasItsNumberFromTheWorldTable) {
    struct World {
        const char* word;
        int first;
    };
    // Each world takes twelve numbers in a row, so the next starts where the last one ended: 10 to
    // 21, 22 to 33, and so on up to 69.
    const World worlds[] = {
        {"GreenLands", 10}, {"Ice", 22}, {"Mushroom", 34}, {"Kids", 46}, {"Candy", 58}};
    const engine::RoomRegistry& rooms = game_assets().rooms;
    for (const World& w : worlds)
        for (int level = 0; level < 12; ++level) {
            // Names count levels from 1 and numbers from the world's first: level 0 of Ice is
            // rm_Fase_Ice_1 with number 22.
            std::string name = "rm_Fase_" + std::string(w.word) + "_" + std::to_string(level + 1);
            const engine::RoomDef* room = rooms.find(name);
            ASSERT_NE(room, nullptr) << name;
            EXPECT_EQ(room->number, w.first + level) << name;
            // Looking the number up must lead back to the same room, which would fail if another
            // room had taken that number.
            ASSERT_NE(rooms.find(w.first + level), nullptr);
            EXPECT_EQ(rooms.find(w.first + level)->name, name);
            EXPECT_EQ(room->view.width, 1920);
            EXPECT_EQ(room->view.height, 1080);
        }
}

TEST(GameAssets, TheOtherRoomsOfTheGameAreRegistered) {
    const std::pair<const char*, int> named[] = {{"rm_Intro", 0},
                                                 {"rm_Menu_Principal", 1},
                                                 {"rm_Menu_Personagens", 2},
                                                 {"rm_Menu_Fases", 3},
                                                 {"rm_Menu_Fases_Mundo_1", 4},
                                                 {"rm_Menu_Fases_Mundo_2", 5},
                                                 {"rm_Menu_Fases_Mundo_3", 6},
                                                 {"rm_Menu_Fases_Mundo_4", 7},
                                                 {"rm_Menu_Fases_Mundo_5", 8},
                                                 {"rm_Intro_Fase", 9},
                                                 {"rm_Cena1", 70},
                                                 {"rm_Teste", 90}};
    for (const auto& [name, number] : named) {
        const engine::RoomDef* room = game_assets().rooms.find(name);
        ASSERT_NE(room, nullptr) << name;
        EXPECT_EQ(room->number, number) << name;
        EXPECT_EQ(room->speed, 60) << name;
    }
}

TEST(GameAssets, MusicIndicesOfTheLevelTable) {
    const engine::SoundRegistry& sounds = game_assets().sounds;
    const std::pair<int, const char*> named[] = {
        {8, "mus_Intro"}, {13, "mus_Mapa"}, {15, "mus_Estrela"}, {6, "mus_Fase_Final_Green"}};
    for (const auto& [index, name] : named) EXPECT_EQ(sounds.find(name), index) << name;
    // Indices 5, 7 and 12 are left out on purpose of the check: a sound found there must be an
    // effect.
    const std::set<int> tracks = {0, 1, 2, 3, 4, 6, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18};
    for (int index : tracks) {
        const engine::SoundInfo* s = sounds.get(index);
        ASSERT_NE(s, nullptr) << index;
        EXPECT_EQ(s->kind, engine::SoundKind::Music) << index << " " << s->name;
    }
    // The other direction: a music track added at a new index fails here until the set above lists
    // it.
    for (const auto& [index, s] : sounds.all()) {
        if (!tracks.count(index)) {
            EXPECT_EQ(s.kind, engine::SoundKind::Effect) << s.name;
        }
    }
}

// Sprites the game refers to by name, with the frames it draws from them.
TEST(GameAssets, NamedSpritesHaveTheFramesTheGameDraws) {
    // The counts are minimums, since the check below is "at least"; a sprite may hold more frames
    // than are listed.
    const std::pair<const char*, int> named[] = {{"spr_Hud", 19},
                                                 {"spr_Barras", 2},
                                                 {"spr_Toque", 6},
                                                 {"spr_Controles_Tela", 5},
                                                 {"spr_Botoes", 11},
                                                 {"spr_Power_Ups", 7},
                                                 {"spr_Cabecas_Aviao", 4},
                                                 {"spr_Nuvem", 3},
                                                 {"spr_Cherry", 2},
                                                 {"spr_Items_Ambiente", 7},
                                                 {"spr_Items_Ambiente_Gelo", 13},
                                                 {"spr_Como_Movedor", 5},
                                                 {"spr_Bandeira", 2},
                                                 {"spr_Botao_Fase", 3},
                                                 {"spr_Laser_Porta", 2},
                                                 {"spr_Arma_Raios", 1},
                                                 {"spr_Bolha_2", 3},
                                                 {"spr_Checkpoint_1", 1},
                                                 {"spr_Hud_Continues", 1},
                                                 {"spr_Painel_Azul", 1},
                                                 {"spr_Plataforma_Movel", 1},
                                                 {"spr_Iluminacao_Tocha", 1},
                                                 {"spr_Lava", 1},
                                                 {"spr_Lava_B", 1},
                                                 {"spr_Slime_1", 2},
                                                 {"spr_Slime_1_1", 2},
                                                 {"spr_Slime_2", 2},
                                                 {"spr_Joaninha_1", 1},
                                                 {"spr_Joaninha1_1", 1},
                                                 {"spr_Morcego", 1},
                                                 {"spr_Sapo_Parado", 1},
                                                 {"spr_Sapo_Nadando", 1},
                                                 {"spr_Chefe3_Andando", 1},
                                                 {"spr_Chefe3_Parado", 1},
                                                 {"spr_Chefe3_Pulando", 1},
                                                 {"spr_Jogador3_Spring", 1},
                                                 {"spr_Jogador_Levado_Andando", 1},
                                                 {"spr_Jogador_Levado_Atingido", 1},
                                                 {"spr_Jogador_Levado_Parado", 1},
                                                 {"spr_Mapa_Fase_Aberta", 1},
                                                 {"spr_Mapa_Fase_Terminada", 1},
                                                 {"spr_Aviao_Vermelho", 1},
                                                 {"spr_Aviao_Azul", 1},
                                                 {"spr_Aviao_Amarelo", 1},
                                                 {"spr_Aviao_Verde", 1},
                                                 {"spr_Tileset_1", 1}};
    const engine::SpriteRegistry& sprites = game_assets().sprites;
    for (const auto& [name, frames] : named) {
        engine::SpriteId id = sprites.find(name);
        ASSERT_NE(id, engine::kNoSprite) << name;
        EXPECT_GE(sprites.get(id).frames, frames) << name;
    }
}

TEST(GameAssets, EveryCharacterHasItsTenAnimations) {
    const char* animations[] = {"Caindo",       "Andando", "Pulando",   "Parado",   "Abaixado",
                                "Escorregando", "Nadando", "Escalando", "Atingido", "Frente"};
    for (int c = 1; c <= 4; ++c) {
        // Reset for each character, so the ten animations are compared with each other and
        // different characters may have different boxes.
        const engine::SpriteInfo* first = nullptr;
        for (const char* a : animations) {
            std::string name = "spr_Jogador" + std::to_string(c) + "_" + a;
            engine::SpriteId id = game_assets().sprites.find(name);
            ASSERT_NE(id, engine::kNoSprite) << name;
            const engine::SpriteInfo& s = game_assets().sprites.get(id);
            if (!first) first = &s;
            // One collision box for every animation, so changing animation never moves a player
            // into a wall.
            EXPECT_EQ(s.box, first->box) << name;
            EXPECT_EQ(s.origin_x, first->origin_x) << name;
            EXPECT_EQ(s.origin_y, first->origin_y) << name;
        }
    }
}

TEST(GameAssets, TheGroundFillTileLiesInsideTileSetOne) {
    const engine::SpriteInfo& s =
        game_assets().sprites.get(game_assets().sprites.find("spr_Tileset_1"));
    // A 70 by 70 tile whose corner is at 520,224 needs an image of at least 590 by 294.
    EXPECT_GE(s.width, 520 + 70);
    EXPECT_GE(s.height, 224 + 70);
}

TEST(GameAssets, SolidsAndSlopesHaveTheirShapes) {
    const engine::SpriteRegistry& sprites = game_assets().sprites;
    EXPECT_EQ(sprites.get(sprites.find("spr_Bloqueio_Angular")).shape, engine::Shape::SlopeBR);
    EXPECT_EQ(sprites.get(sprites.find("spr_Bloqueio_Angular_Gelo")).shape, engine::Shape::SlopeBR);
    EXPECT_EQ(sprites.get(sprites.find("spr_Bloqueio_Reto")).shape, engine::Shape::Box);
}

TEST(GameAssets, EveryManifestEntryHasItsFilesAndNoArtFileIsLeftOver) {
    const assets::Assets& a = game_assets();
    // Filled by the two loops over the manifests and read by the last one, which walks the
    // folders. Paths are normalised on both sides, so two spellings of one path compare equal.
    std::set<fs::path> used;
    for (const engine::SpriteInfo& s : a.sprites.all())
        for (const std::string& f : s.files) {
            fs::path p = fs::path(a.dir) / f;
            EXPECT_TRUE(fs::is_regular_file(p)) << s.name << ": " << p;
            used.insert(p.lexically_normal());
        }
    for (const auto& [index, s] : a.sounds.all()) {
        fs::path p = fs::path(a.dir) / s.file;
        EXPECT_TRUE(fs::is_regular_file(p)) << s.name << ": " << p;
        used.insert(p.lexically_normal());
    }
    // The manifests are skipped by their .json extension, as no entry names them.
    for (const char* folder : {"sprites", "sounds", "music"})
        for (const auto& f : fs::recursive_directory_iterator(fs::path(a.dir) / folder))
            if (f.is_regular_file() && f.path().extension() != ".json") {
                EXPECT_TRUE(used.count(f.path().lexically_normal()))
                    << "not in a manifest: " << f.path();
            }
}

// All zeros means that the file was not recognised, so callers must check `channels` before they
// divide by `rate`.
struct WavHeader {
    int channels = 0, rate = 0, bits = 0;
    std::uint32_t data_bytes = 0;
};

// Walks the chunks that follow the 12-byte RIFF header, each an id and a size of four bytes. It
// stops at the data chunk and keeps only its size; the samples are read by read_samples.
WavHeader read_wav(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::string riff(12, '\0');
    in.read(riff.data(), 12);
    WavHeader h;
    if (riff.compare(0, 4, "RIFF") != 0 || riff.compare(8, 4, "WAVE") != 0) return h;
    char id[4];
    std::uint32_t size = 0;
    // The size is copied straight into an integer, which suits a little-endian machine because
    // RIFF stores its numbers low byte first.
    while (in.read(id, 4) && in.read(reinterpret_cast<char*>(&size), 4)) {
        std::string chunk(id, 4);
        if (chunk == "fmt ") {
            // Within this chunk the channel count is at byte 2, the rate at byte 4 and the bits
            // per sample at byte 14, low byte first. Three bytes are enough for the rate: 0x44,
            // 0xAC, 0x00 gives 0xAC44, which is 44100.
            std::string fmt(size, '\0');
            in.read(fmt.data(), size);
            h.channels = std::uint8_t(fmt[2]) | std::uint8_t(fmt[3]) << 8;
            h.rate =
                int(std::uint8_t(fmt[4]) | std::uint8_t(fmt[5]) << 8 | std::uint8_t(fmt[6]) << 16);
            h.bits = std::uint8_t(fmt[14]);
        } else if (chunk == "data") {
            h.data_bytes = size;
            break;
        } else {
            in.seekg(size, std::ios::cur);
        }
    }
    return h;
}

// An effect's samples: what a listener hears as clipping, a click at either end, or loudness.
struct EffectLevels {
    // Absolute 16-bit sample values, from 0 to 32768, while `rms` is a fraction of full scale.
    int peak = 0, first = 0, last = 0;
    double rms = 0;
};

// Needs 16-bit samples and a data chunk that ends the file: the start of the samples is found by
// counting back data_bytes from the end, not by walking the chunks again.
EffectLevels read_samples(const fs::path& p, const WavHeader& h) {
    std::ifstream in(p, std::ios::binary | std::ios::ate);
    const std::streamoff size = in.tellg();
    std::vector<std::int16_t> samples(h.data_bytes / 2);
    in.seekg(size - std::streamoff(h.data_bytes));
    in.read(reinterpret_cast<char*>(samples.data()), std::streamsize(h.data_bytes));
    EffectLevels l;
    // An effect without samples keeps its zeros; going on would divide by zero and read the front
    // of an empty vector.
    if (samples.empty()) return l;
    double sum = 0;
    for (std::int16_t v : samples) {
        // Taken as an int because 32768, the absolute value of the lowest sample, does not fit in
        // 16 bits.
        l.peak = std::max(l.peak, std::abs(int(v)));
        sum += double(v) * v;
    }
    l.first = std::abs(int(samples.front()));
    l.last = std::abs(int(samples.back()));
    // A steady signal at 16384 gives 0.5, half of full scale.
    l.rms = std::sqrt(sum / samples.size()) / 32768;
    return l;
}

TEST(GameAssets, EffectsAreShortMonoWavsAsLongAsTheManifestSays) {
    const assets::Assets& a = game_assets();
    // Each starts at the far end of the range of `rms`, so the first effect replaces both.
    double quietest = 1, loudest = 0;
    for (const auto& [index, s] : a.sounds.all()) {
        if (s.kind != engine::SoundKind::Effect) continue;
        SCOPED_TRACE(s.name);
        WavHeader h = read_wav(fs::path(a.dir) / s.file);
        // These two are ASSERTs because the sums below count two bytes a sample, which holds only
        // for 16-bit mono.
        ASSERT_EQ(h.channels, 1);
        ASSERT_EQ(h.bits, 16);
        // The mixer runs at 44100 Hz: an effect at its rate is never resampled.
        EXPECT_EQ(h.rate, 44100);
        double samples = h.data_bytes / 2.0;
        EXPECT_LT(samples / h.rate, 1.0);
        // Durations round up to whole frames at 60 a second: 22050 samples are exactly 30 frames,
        // and one sample more makes 31.
        EXPECT_EQ(s.duration_frames, int(std::ceil(samples * 60 / h.rate)));
        const EffectLevels l = read_samples(fs::path(a.dir) / s.file, h);
        EXPECT_LT(l.peak, 32767) << "clipped";
        // 330 is about one hundredth of full scale; a wave that starts or stops further from zero
        // than that jumps.
        EXPECT_LT(l.first, 330) << "a step at its start clicks";
        EXPECT_LT(l.last, 330) << "a step at its end clicks";
        // The two extremes are compared after the loop, where 3 dB means that the loudest effect
        // may have about 1.41 times the level of the quietest.
        quietest = std::min(quietest, l.rms);
        loudest = std::max(loudest, l.rms);
    }
    // Every effect as loud as the others, within 3 dB.
    EXPECT_LT(20 * std::log10(loudest / quietest), 3.0);
}

// What a one-track MIDI file holds that makes a tune its own and loopable.
struct MidiTune {
    // A format of -1 means that the file did not begin with a MIDI header followed by a track.
    int format = -1, tracks = 0, ticks_per_quarter = 0;
    long long end_tick = 0;         // where the end-of-track event stands: the loop point
    // Without a tempo event this value stays, 120 quarter notes a minute, which is MIDI's default.
    long long quarter_us = 500000;  // the tempo
    int beats_per_bar = 4;          // from the time signature
    std::set<int> channels;         // those that play notes
    int hanging = 0;                // notes still sounding at the end of the track
    int program = -1;               // the first channel's instrument
    std::set<int> pitch_classes;    // of the melody's notes: with the tonic, key and mode
    int tonic = -1;                 // the pitch class of the bass's first note
};

// MIDI stores numbers high byte first: the bytes 0x01, 0xE0 give 480. `bytes` may be at most 4,
// and at() throws when a file ends too soon.
std::uint32_t big_endian(const std::string& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = v << 8 | std::uint8_t(b.at(at + i));
    return v;
}

// MIDI's variable-length number: seven bits a byte, with the top bit set on each byte but the
// last. 0x81, 0x48 gives 1 * 128 + 72 = 200. `at` is left on the byte after the number.
std::uint32_t read_vlq(const std::string& b, std::size_t& at) {
    std::uint32_t v = 0;
    std::uint8_t c;
    do {
        c = std::uint8_t(b.at(at++));
        v = v << 7 | (c & 0x7F);
    } while (c & 0x80);
    return v;
}

// Reads one track event by event, adding up the time between events. It relies on the fixed layout
// of a 14-byte header chunk, the track's mark at byte 14, its length at byte 18 and its events
// from byte 22.
MidiTune read_midi(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    MidiTune t;
    if (b.substr(0, 4) != "MThd" || b.substr(14, 4) != "MTrk") return t;
    t.format = int(big_endian(b, 8, 2));
    t.tracks = int(big_endian(b, 10, 2));
    t.ticks_per_quarter = int(big_endian(b, 12, 2));
    const std::size_t end = 22 + big_endian(b, 18, 4);
    long long tick = 0;
    for (std::size_t at = 22; at < end;) {
        tick += read_vlq(b, at);
        // The tracks must write a status byte for each event; MIDI's running status, which leaves
        // repeated ones out, is not decoded here.
        const std::uint8_t status = std::uint8_t(b.at(at++));
        if (status == 0xFF) {
            const std::uint8_t type = std::uint8_t(b.at(at++));
            const std::uint32_t length = read_vlq(b, at);
            // Types 0x51, 0x58 and 0x2F are the tempo, the time signature and the end of the
            // track. Of the time signature only the upper number is kept, so the bar check counts
            // each beat as a quarter note.
            if (type == 0x51) t.quarter_us = big_endian(b, at, 3);
            if (type == 0x58) t.beats_per_bar = std::uint8_t(b.at(at));
            if (type == 0x2F) t.end_tick = tick;
            // Skipping by the stated length carries the reader past types it does not use, such as
            // text.
            at += length;
        } else if ((status & 0xF0) == 0xC0) {
            // A program change has one data byte, where the control change below has two; a wrong
            // step here would shift the reading of everything after it. Only the first program on
            // channel 0 is kept.
            if ((status & 0x0F) == 0 && t.program < 0) t.program = std::uint8_t(b.at(at));
            at += 1;
        } else if ((status & 0xF0) == 0xB0) {
            at += 2;
        } else {
            // What is left is taken to be a note starting or ending, with two data bytes, the
            // pitch and the velocity. The remainder by 12 drops the octave: pitches 57 and 69 both
            // give 9.
            const int pitch_class = std::uint8_t(b.at(at)) % 12;
            // A note-on with velocity 0 is MIDI's other way to end a note, so it must count as an
            // end or `hanging` would never come back to zero.
            const bool on = (status & 0xF0) == 0x90 && b.at(at + 1) != 0;
            if (status == 0x90) t.pitch_classes.insert(pitch_class);
            // Status 0x91 is a note on channel 1, the bass, and only the first one sets the tonic.
            if (status == 0x91 && t.tonic < 0) t.tonic = pitch_class;
            if (on) t.channels.insert(status & 0x0F);
            // One balance for the whole track: zero at the end means that as many notes ended as
            // started.
            t.hanging += on ? 1 : -1;
            at += 2;
        }
    }
    return t;
}

TEST(GameAssets, MusicTracksAreLoopableTunesOfTheirOwnAsLongAsTheManifestSays) {
    const assets::Assets& a = game_assets();
    // Each map goes from a trait to the first track that has it. A second track with the same
    // trait is not inserted, and the failure message can then name the earlier one.
    std::map<std::pair<int, std::set<int>>, std::string> keys;
    std::map<long long, std::string> tempos;
    std::map<int, std::string> instruments;
    for (const auto& [index, s] : a.sounds.all()) {
        if (s.kind != engine::SoundKind::Music) continue;
        SCOPED_TRACE(s.name);
        const MidiTune t = read_midi(fs::path(a.dir) / s.file);
        // These must hold before the arithmetic below, which divides by ticks_per_quarter; a file
        // that was not recognised stops the test here with format -1.
        ASSERT_EQ(t.format, 0);
        ASSERT_EQ(t.tracks, 1);
        ASSERT_GT(t.ticks_per_quarter, 0);
        // The end of the track is the loop point, a whole number of bars long.
        EXPECT_EQ(t.end_tick % (t.beats_per_bar * t.ticks_per_quarter), 0);
        // A melody, its harmony, a bass line and percussion on General MIDI's drum channel.
        EXPECT_EQ(t.channels, (std::set<int>{0, 1, 2, 9}));
        EXPECT_EQ(t.hanging, 0) << "a note rings on past the loop point";
        // Ticks become quarter notes, then microseconds, then seconds: 15360 ticks at 480 a
        // quarter are 32 quarters, and at 500000 microseconds each they last 16 seconds, or 960
        // frames.
        const double seconds = double(t.end_tick) / t.ticks_per_quarter * t.quarter_us / 1e6;
        // The small amount taken off absorbs rounding in the division, so a tune of exactly 960
        // frames is not rounded up to 961.
        EXPECT_EQ(s.duration_frames, int(std::ceil(seconds * 60 - 1e-9)));
        EXPECT_GT(s.duration_frames, 60);
        // Tracks may share a tonic or a set of notes but not both: C major and A minor use the
        // same notes and still count as different keys.
        auto [key, new_key] = keys.emplace(std::pair(t.tonic, t.pitch_classes), s.name);
        EXPECT_TRUE(new_key) << "same key and mode as " << key->second;
        auto [tempo, new_tempo] = tempos.emplace(t.quarter_us, s.name);
        EXPECT_TRUE(new_tempo) << "same tempo as " << tempo->second;
        auto [instrument, new_instrument] = instruments.emplace(t.program, s.name);
        EXPECT_TRUE(new_instrument) << "same instrument as " << instrument->second;
    }
}

TEST(GameAssets, EverySoundEffectTheGamePlaysIsInTheManifest) {
    const char* effects[] = {
        "snd_Atingido",
        "snd_Aviao_Ligar",
        "snd_Bateu_Aviao",
        "snd_Beam_Chefao",
        "snd_Bichos_Caindo",
        "snd_Bola_Fogo",
        "snd_Bomba",
        "snd_Caixa_Moedas",
        "snd_Caixa_Quebrada",
        "snd_Cancela_Opcao",
        "snd_Canhao",
        "snd_Casinha_Bomba",
        "snd_Checkpoint",
        "snd_Cherry",
        "snd_Cogumelo_Pulador",
        "snd_Confirma_Opcao",
        "snd_Congelou",
        "snd_Criador_Gosma_Rolante",
        "snd_Criar_Bolha",
        "snd_Destruir_Bolha",
        "snd_Empurador_Pra_Cima",
        "snd_Empurrador",
        "snd_Entrou_Agua",
        "snd_Escorregando",
        "snd_Escorregando_Chao",
        "snd_Espinho_Escondeu",
        "snd_Espinho_Saiu",
        "snd_Explosao_Chefao",
        "snd_Jogador_Morto",
        "snd_Laser",
        "snd_Laser2",
        "snd_Morcego",
        "snd_Morrer",
        "snd_Muda_Opcao",
        "snd_Muro_Destruido",
        "snd_Parede_Laser",
        "snd_Parede_Metal",
        "snd_Parou_Aviao",
        "snd_Passou_Fase",
        "snd_Pedra_Caindo",
        "snd_Pedra_Rolante",
        "snd_Pegou_Combustivel",
        "snd_Pegou_Moeda",
        "snd_Pegou_Moeda_Invisivel",
        "snd_Pegou_Todas_Moedas_Inv",
        "snd_Perdeu_Fase",
        "snd_Poder_Cristal_Verde",
        "snd_Portal",
        "snd_Power_Up",
        "snd_Pulador",
        "snd_Pulo",
        "snd_Pulo_Agua",
        "snd_Quebrando_Gelo",
        "snd_Relogio",
        "snd_Spinner",
        "snd_Stomp",
        "snd_Teleporte_Chefao",
        "snd_Terra_Acordou",
        "snd_Tiro_Abelha",
        "snd_Tiro_Aviao",
        "snd_Vento",
        "snd_Vida",
    };
    // EXPECT and not ASSERT, so one run lists all the missing names.
    for (const char* name : effects)
        EXPECT_NE(game_assets().sounds.find(name), engine::kNoSound) << name;
}

}  // namespace
