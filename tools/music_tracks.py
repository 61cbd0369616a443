"""The game's tracks as note data, read by tools/make_music.py (see tools/music_notation.py for
the note language and tools/music_patterns.py for the accompaniment figures).

Each track names its loudness level (dB, found with tools/measure_audio.py so that the level
music plays about equally loud), its tempo (quarter notes a minute), meter (beats a bar), key (the tonic's MIDI
note), mode, General MIDI programs (0-based) for its melody, harmony and bass, the figures its
harmony, bass and drums play, its sections (a chord symbol string and a melody bar for every
bar) and its form. The last bar of every looping track leads back into its first.
"""

# General MIDI programs used here.
PIANO, EPIANO, CELESTA, GLOCKENSPIEL, MUSIC_BOX, VIBRAPHONE, MARIMBA, XYLOPHONE = 0, 4, 8, 9, 10, 11, 12, 13
ACCORDION, HARMONICA, NYLON, STEEL = 21, 22, 24, 25
ACOUSTIC_BASS, FINGER_BASS, PICKED_BASS, FRETLESS, SLAP_BASS, SYNTH_BASS = 32, 33, 34, 35, 36, 38
CELLO, PIZZICATO, HARP, STRINGS, SLOW_STRINGS, SYNTH_STRINGS = 42, 45, 46, 48, 49, 50
TRUMPET, TROMBONE, FRENCH_HORN, BRASS, SYNTH_BRASS = 56, 57, 60, 61, 62
OBOE, BASSOON, CLARINET, PICCOLO, FLUTE, PAN_FLUTE, OCARINA = 68, 70, 71, 72, 73, 75, 79
SQUARE_LEAD, SAW_LEAD, NEW_AGE_PAD, WARM_PAD, BOWED_PAD, HALO_PAD = 80, 81, 88, 89, 92, 94

C, D, E, F, G, A, B = 60, 62, 64, 65, 67, 69, 71
Bb, Eb = 70, 63

CAMPOS = dict(
    level=-1.4, name="mus_Fase_Campos", tempo=130, meter=4, key=F, minor=False,
    lead=SQUARE_LEAD, harmony=EPIANO, bass=FINGER_BASS, lead_volume=88,
    harmony_style="offbeat", bass_style="root_fifth", drums="pop",
    sections={
        "A": dict(chords=["1", "5", "6", "4", "1", "5", "4", "5"], melody=[
            "5q 3e 5e 1'q 7e 6e", "5q 2e 4e 7q 6e 5e", "6q 1'e 6e 3'q 2'e 1'e", "4'q 3'e 2'e 1'h",
            "5q 3e 5e 1'q 3'q", "2'q 7e 5e 2'q 4'q", "3'e 2'e 1'e 6e 4q 6q", "5h rq 5e 7e"]),
        "B": dict(chords=["4", "5", "3", "6", "2", "5", "1", "5"], melody=[
            "6q 1'q 4'q 3'e 2'e", "2'h 7q 5q", "3'q 5'q 3'e 2'e 1'e 7e", "1'h 6h",
            "2'q 4'e 2'e 6q 1'q", "7q 2'q 5'h", "3'q 1'e 5e 1'q 3'q", "2'h 5q 7q"]),
    },
    form=["A", "A", "B", "A"])

AVENTURA = dict(
    level=-5.0, name="mus_Fase_Aventura", tempo=140, meter=4, key=D, minor=False,
    lead=FRENCH_HORN, harmony=STRINGS, bass=PICKED_BASS, lead_volume=92, harmony_volume=70,
    harmony_style="pad", bass_style="octaves", drums="march",
    sections={
        "A": dict(chords=["1", "1", "4", "5", "6", "4", "2", "5"], melody=[
            "1q. 1e 5q 5q", "6e 5e 4e 3e 2h", "4q. 4e 1'q 6q", "5h. 5e 7e",
            "1'q 6e 1'e 3'q 2'q", "1'q 6e 4e 6q 4q", "2q 4e 6e 2'q 1'q", "7h 5q rq"]),
        "B": dict(chords=["6", "3", "4", "1", "2", "5", "4 5", "1"], melody=[
            "3'q. 2'e 1'q 6q", "7q 5q 3q 5q", "6q 1'q 4'q 3'e 2'e", "3'h 1'h",
            "2'q. 1'e 6q 2'q", "7q 2'q 5'q 4'e 3'e", "4'e 3'e 2'e 1'e 2'q 7q", "1'h 5q 7,q"]),
    },
    form=["A", "B", "A", "B"])

GELEIRA = dict(
    level=1.4, name="mus_Fase_Geleira", tempo=96, meter=4, key=A - 12, minor=True, lead_octave=1,
    lead=CELESTA, harmony=WARM_PAD, bass=ACOUSTIC_BASS, lead_volume=104, reverb=90,
    harmony_style="pad", bass_style="root_fifth", drums="bells",
    sections={
        "A": dict(chords=["1", "6", "3", "7", "1", "6", "4", "5"], melody=[
            "5e 1'e 3'e 5'e 3'q 1'q", "6q 1'e 3'e 6'h", "5'e 3'e 5'e 7'e 5'q 3'q", "7q 2'e 4'e 7'h",
            "5e 1'e 3'e 5'e 6'q 5'q", "3'q 1'q 6h", "4q 6q 1'q 4'q", "2'h 7h"]),
        "B": dict(chords=["4", "1", "4", "5", "6", "3", "4", "5"], melody=[
            "6'h 4'q 1'q", "3'h 1'q 5q", "4'q 6'q 1''q 6'q", "7'h 5'h",
            "1''q 6'q 3'q 6'q", "5'h 3'h", "4'e 6'e 1''e 6'e 4'q 1'q", "2'h 7h"]),
    },
    form=["A", "A", "B", "A"])

CEU = dict(
    level=-3.0, name="mus_Fase_Ceu", tempo=112, meter=4, key=G, minor=False,
    lead=FLUTE, harmony=HARP, bass=FINGER_BASS, lead_volume=104, reverb=70,
    harmony_style="arpeggio", bass_style="root_fifth", drums="soft",
    sections={
        "A": dict(chords=["1", "3", "4", "1", "6", "2", "4", "5"], melody=[
            "3'h 2'q 1'q", "7h 5h", "6q 1'q 4'q 3'q", "3'h. 5q",
            "1''q 7'q 6'q 5'q", "4'h 2'q 6q", "1'q 2'q 3'q 4'q", "2'w"]),
        "B": dict(chords=["4", "5", "3", "6", "2", "5", "1", "5s4 5"], melody=[
            "1'q 4'q 6'h", "5'q 4'q 2'h", "3'q 5'q 7'q 5'q", "6'h 3'h",
            "4'q 2'q 6q 2'q", "5'h 4'q 2'q", "3'q. 2'e 1'q 5q", "2'h 7q 5q"]),
    },
    form=["A", "A", "B", "A"])

CHEFAO = dict(
    level=-3.3, name="mus_Chefao", tempo=160, meter=4, key=C - 12, minor=True, lead_octave=1,
    lead=BRASS, harmony=STRINGS, bass=SYNTH_BASS, lead_volume=96, harmony_volume=82,
    harmony_style="stabs", bass_style="octaves", drums="gallop",
    sections={
        "A": dict(chords=["1", "1", "6", "5", "1", "1", "4", "5"], melody=[
            "1'q 1'e 1'e 3'q 1'q", "5'q. 4'e 3'q 2'q", "3'q 3'e 3'e 6'q 5'q", "7q. 2'e 5'h",
            "1'q 1'e 1'e 3'q 5'q", "1''q. 7'e 6'q 5'q", "4'q 6'q 1''q 6'q", "7'h 5'h"]),
        "B": dict(chords=["6", "7", "1", "1", "4", "5", "6 7", "5"], melody=[
            "6'e 5'e 6'e 1''e 6'q 3'q", "7'e 6'e 7'e 2''e 7'q 5'q", "1''q 5'q 3'q 1'q",
            "2'q 3'q 5'h", "4'q. 6'e 1''q 6'q", "7'q. 5'e 2'q 7q", "1'q 3'q 5'q 7'q", "7'w"]),
    },
    form=["A", "A", "B", "A"])

FINAL = dict(
    level=-1.6, name="mus_Fase_Final_Green", tempo=150, meter=4, key=E - 12, minor=True, lead_octave=1,
    lead=SYNTH_BRASS, harmony=SYNTH_STRINGS, bass=SYNTH_BASS, lead_volume=92, harmony_volume=76,
    harmony_style="stabs", bass_style="octaves", drums="drive",
    sections={
        "A": dict(chords=["1", "7", "6", "7", "1", "7", "6", "5"], melody=[
            "5'q 5'e 4'e 5'q 1'q", "7q 2'e 4'e 7'q 5'q", "6q 1'e 3'e 6'q 5'q", "4'q 2'q 7h",
            "5'q 5'e 4'e 5'q 1''q", "7'q 5'e 4'e 2'q 7q", "1'q 3'q 6'q 5'e 4'e", "5'h 7h"]),
        "B": dict(chords=["4", "5", "6", "1", "4", "5", "3", "5"], melody=[
            "1'e 4'e 6'e 4'e 1''q 6'q", "2'e 5'e 7'e 5'e 2''q 7'q", "1''q 6'q 3'q 1'q",
            "5'h 3'h", "4'q. 6'e 1''q 4'q", "5'q. 7'e 2''q 5'q", "3'q 5'q 7'q 5'q", "7'w"]),
        "C": dict(chords=["6", "6", "7", "7", "1", "1", "5", "5"], melody=[
            "1'h 3'h", "6'h 5'q 3'q", "2'h 4'h", "7'h 5'q 4'q",
            "3'h 5'h", "1''h 7'q 5'q", "7q 2'q 4'q 5'q", "7'h 5'h"]),
    },
    form=["A", "A", "B", "B", "C", "A", "B", "A"], loop=False)

INTRO = dict(
    level=-0.2, name="mus_Intro", tempo=108, meter=4, key=Bb - 12, minor=False, lead_octave=1,
    lead=CLARINET, harmony=PIANO, bass=ACOUSTIC_BASS, lead_volume=100, harmony_volume=70,
    harmony_style="arpeggio", bass_style="walking", drums="shuffle",
    sections={
        "A": dict(chords=["1", "6", "2", "5", "1", "6", "4", "5"], melody=[
            "3'q 5'q 1''q. 7'e", "6'h 3'q 5'q", "4'q 2'q 6q 1'q", "7h. 2'q",
            "3'q 5'q 1''q 3''q", "2''h 1''q 6'q", "4'q 6'q 1''q 6'q", "5'w"]),
        "B": dict(chords=["4", "3", "2", "5", "4", "3", "2 5", "1"], melody=[
            "6'q. 5'e 4'q 1'q", "5'q. 4'e 3'q 7q", "4'q 6'q 2''q 1''q", "7'h 5'h",
            "6'q 1''q 4''q 3''q", "2''q 7'q 5'q 3'q", "4'q 6'q 2'q 7q", "1'h 2'q 7q"]),
    },
    form=["A", "A", "B", "A"])

CAVERNA = dict(
    level=-2.7, name="mus_Fase_Caverna", tempo=84, meter=4, key=D - 12, minor=True, lead_octave=1,
    lead=OBOE, harmony=BOWED_PAD, bass=CELLO, lead_volume=96, bass_volume=84, reverb=100,
    harmony_style="pad", bass_style="drone", drums="cave", fills=False,
    sections={
        "A": dict(chords=["1", "1", "6", "6", "4", "4", "5", "5"], melody=[
            "1'h 2'q 3'q", "2'h. rq", "1'q 7q 6h", "3h rh",
            "4q 6q 1'q 2'q", "3'h 2'q 1'q", "7h 2'h", "5w"]),
        "B": dict(chords=["6", "7", "1", "1", "4", "6", "5", "5"], melody=[
            "3'h 1'q 6q", "2'h 7q 5q", "1'q 3'q 5'h", "5'h 4'q 3'q",
            "4'h 1'q 6q", "3'h 1'q 3'q", "2'h 7q 2'q", "5'w"]),
    },
    form=["A", "B", "A"])

NEVE = dict(
    level=0.7, name="mus_Fase_Neve", tempo=138, meter=3, key=A - 12, minor=False, lead_octave=1,
    lead=MUSIC_BOX, harmony=NEW_AGE_PAD, bass=ACOUSTIC_BASS, lead_volume=110, reverb=90,
    harmony_style="waltz", bass_style="one_three", drums="waltz", fills=False,
    sections={
        "A": dict(chords=["1", "1", "4", "4", "5", "5", "1", "5"], melody=[
            "5q 1'q 3'q", "5'h 3'q", "4'q 6'q 1''q", "6'h.",
            "7'q 6'q 5'q", "2'h 4'q", "3'q 5'q 1''q", "7'h."]),
        "B": dict(chords=["6", "6", "2", "2", "4", "5", "1", "5"], melody=[
            "3'q 6'q 1''q", "3''h 1''q", "2''q 6'q 4'q", "2'h 4'q",
            "6'q 4'q 1'q", "7q 2'q 5'q", "1'h 3'q", "2'h."]),
        "C": dict(chords=["4", "5", "3", "6", "2", "5", "1", "5"], melody=[
            "1''h 6'q", "7'h 5'q", "5'h 3'q", "6'h 3'q",
            "4'q 6'q 2''q", "7'h 5'q", "1''h.", "2''h 7'q"]),
    },
    form=["A", "B", "A", "C", "A", "B"])

NOITE = dict(
    level=-1.6, name="mus_Fase_Noite", tempo=92, meter=4, key=B - 12, minor=True, lead_octave=1,
    lead=VIBRAPHONE, harmony=WARM_PAD, bass=FRETLESS, lead_volume=104, reverb=90,
    harmony_style="pad", bass_style="walking", drums="soft",
    sections={
        "A": dict(chords=["1", "4", "7", "3", "6", "2", "5", "5"], melody=[
            "5'q. 3'e 1'q 3'q", "4'h 6'q 1''q", "7'q. 5'e 2'q 4'q", "3'h. 5q",
            "6q 1'q 3'q 6'q", "4'h 2'q 4'q", "7q 2'q 5'q 4'e 3'e", "2'h 7q rq"]),
        "B": dict(chords=["6", "7", "3", "6", "4", "5", "1", "5"], melody=[
            "1''h 7'q 6'q", "5'h 2'q 4'q", "3'h 5'q 7'q", "1''h 6'h",
            "6'q 4'q 1'q 6q", "7q 2'q 4'q 7'q", "5'h 3'q 1'q", "2'h 7h"]),
    },
    form=["A", "A", "B", "A"])

MAPA = dict(
    level=0.5, name="mus_Mapa", tempo=120, meter=4, key=56, minor=False,
    lead=ACCORDION, harmony=NYLON, bass=ACOUSTIC_BASS, lead_volume=90, harmony_volume=84,
    harmony_style="offbeat", bass_style="walking", drums="shuffle",
    sections={
        "A": dict(chords=["1", "4", "1", "5", "1", "4", "5", "1"], melody=[
            "1q 2e 3e 5q 3q", "4q 6e 4e 1'q 6q", "5q 3e 5e 1'q 5q", "2q 4e 2e 7,q 2q",
            "1q 2e 3e 5q 1'q", "6q 4e 6e 1'q 6q", "5q 7e 2'e 5q 4q", "3h 5q 7,q"]),
        "B": dict(chords=["4", "1", "2", "5", "4", "1", "2 5", "1"], melody=[
            "6q 1'q 4'q 1'q", "5q 3q 1q 3q", "4q 6q 2'q 1'q", "7h 5h",
            "6q 1'e 6e 4'q 3'q", "5'q 3'q 1'h", "2'q 1'q 7q 2'q", "1'h 5q 7,q"]),
    },
    form=["A", "A", "B", "A"])

INTRO_FASE = dict(
    level=2.6, name="mus_Intro_Fase", tempo=132, meter=4, key=C, minor=False, loop=False,
    lead=TRUMPET, harmony=BRASS, bass=TROMBONE, lead_volume=100,
    harmony_style="pad", bass_style="root_fifth", drums="march", fills=True,
    sections={"A": dict(chords=["4 5", "1"], melody=["5t 5t 5t 1'q 7e 2'e 5'q", "1''h. rq"])},
    form=["A"])

ESTRELA = dict(
    level=-2.9, name="mus_Estrela", tempo=176, meter=4, key=Eb, minor=False,
    lead=SAW_LEAD, harmony=EPIANO, bass=SYNTH_BASS, lead_volume=90,
    harmony_style="stabs", bass_style="octaves", drums="drive",
    sections={
        "A": dict(chords=["1", "4", "1", "5", "1", "4", "2", "5"], melody=[
            "1'e 1'e 3'e 5'e 1''q 5'q", "6'e 6'e 4'e 6'e 1''q 6'q", "5'e 5'e 3'e 5'e 1''q 5'q",
            "2''q 7'q 5'q 2'q", "1'e 1'e 3'e 5'e 1''q 3''q", "1''q 6'q 4'q 6'q",
            "4'e 6'e 2''e 6'e 4'q 2'q", "7q 2'q 5'q 7'q"]),
        "B": dict(chords=["6", "4", "1", "5", "6", "4", "5", "5"], melody=[
            "3''q 1''q 6'q 1''q", "4''q 1''q 6'q 4'q", "5'q 1''q 3''q 1''q", "2''h 7'h",
            "3''e 2''e 1''e 7'e 6'q 3'q", "4'e 6'e 1''e 4''e 3''q 1''q", "2''q 7'q 5'q 2''q",
            "5''h 7'h"]),
    },
    form=["A", "A", "B", "B", "A"])

COGUMELOS = dict(
    level=1.8, name="mus_Fase_Cogumelos", tempo=100, meter=4, key=54, minor=True, lead_octave=1,
    lead=BASSOON, harmony=MARIMBA, bass=ACOUSTIC_BASS, lead_volume=100, harmony_volume=72,
    harmony_style="arpeggio", bass_style="root_fifth", drums="cave",
    sections={
        "A": dict(chords=["1", "4", "1", "4", "6", "5", "1", "5"], melody=[
            "1'q 3'e 1'e 5q 1'q", "2'e 1'e 6e 4e 6h", "1'q 3'e 5'e 4'q 3'q", "2'h 6q 1'q",
            "3'q 1'e 3'e 6'q 5'q", "4'e 2'e 7e 5e 7h", "1'q 5'q 3'q 1'q", "2'h 7q 5q"]),
        "B": dict(chords=["6", "7", "1", "1", "4", "5", "6", "5"], melody=[
            "6'h 5'e 3'e 1'q", "7'h 5'e 4'e 2'q", "3'q 5'q 1''q 5'q", "3'h. 5'q",
            "4'q 1'q 6q 1'q", "2'q 5'q 7'q 5'q", "1''q 6'q 3'q 6'q", "7'h 5'h"]),
    },
    form=["A", "A", "B", "A"])

FLORESTA = dict(
    level=-1.6, name="mus_Fase_Floresta", tempo=104, meter=4, key=E, minor=False,
    lead=PAN_FLUTE, harmony=NYLON, bass=FINGER_BASS, lead_volume=104, harmony_volume=80,
    harmony_style="arpeggio", bass_style="root_fifth", drums="soft",
    sections={
        "A": dict(chords=["1", "5/7", "6", "3", "4", "1/3", "2", "5"], melody=[
            "3'q. 2'e 1'q 5q", "2'h 7q 5q", "1'q. 7e 6q 3'q", "5'h 3'h",
            "4'q. 3'e 2'q 1'q", "3'h 5'h", "4'q 2'q 6q 2'q", "7h 5h"]),
        "B": dict(chords=["4", "5", "3", "6", "2", "5", "1", "5"], melody=[
            "1''q 6'q 4'q 6'q", "7'q 5'q 2'q 5'q", "5'q 3'q 7q 3'q", "6'h 3'h",
            "4'q 6'q 2''q 1''q", "7'h 2''h", "1''q. 7'e 5'q 3'q", "2'h 7q 5q"]),
    },
    form=["A", "A", "B", "A"])

DOCES = dict(
    level=0.8, name="mus_Fase_Doces", tempo=126, meter=4, key=C, minor=False,
    lead=GLOCKENSPIEL, harmony=EPIANO, bass=PIZZICATO, lead_volume=104,
    harmony_style="offbeat", bass_style="octaves", drums="toy",
    sections={
        "A": dict(chords=["1", "6", "4", "5", "1", "6", "2", "5"], melody=[
            "5'e 3'e 5'e 3'e 1'q 3'q", "6'e 1''e 6'e 3'e 1'h", "4'e 6'e 1''e 6'e 4'q 6'q",
            "5'q 7'e 5'e 2'h", "5'e 3'e 5'e 3'e 1''q 5'q", "6'e 5'e 6'e 1''e 3''h",
            "2''e 1''e 6'e 4'e 2'q 4'q", "7'q 5'q 2'q 7q"]),
        "B": dict(chords=["4", "4", "1", "1", "2", "5", "1", "5"], melody=[
            "6'q 4'q 6'e 1''e 6'q", "4'h 1'h", "5'q 3'q 5'e 1''e 5'q", "3'h 1'h",
            "2'q 4'q 6'q 4'q", "7'q 2''q 5''q 2''q", "1''q 5'q 3'q 5'q", "2'h 5q 7q"]),
    },
    form=["A", "A", "B", "A"])

TRACKS = [CAMPOS, AVENTURA, GELEIRA, CEU, CHEFAO, FINAL, INTRO, CAVERNA, NEVE, NOITE, MAPA,
          INTRO_FASE, ESTRELA, COGUMELOS, FLORESTA, DOCES]
