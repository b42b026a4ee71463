#include "engine/audio/PlaceholderSound.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>

namespace eng {
namespace {

constexpr double kTwoPi = 6.283185307179586;

std::vector<std::string> Words(std::string_view name) {
    std::vector<std::string> words;
    std::string word;
    auto flush = [&] {
        if (!word.empty()) words.push_back(word);
        word.clear();
    };
    char prev = 0;
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (!std::isalpha(u)) {
            flush();
        } else {
            // A capital after a small letter starts a word: "clipWater".
            if (std::isupper(u) && std::islower(static_cast<unsigned char>(prev))) flush();
            word += static_cast<char>(std::tolower(u));
        }
        prev = c;
    }
    flush();
    return words;
}

struct ShapeWords {
    PlaceholderShape shape;
    std::array<const char*, 16> words;
};

// Checked in this order: "music_win" is music, "win_click" a win.
constexpr ShapeWords kShapeWords[] = {
    {PlaceholderShape::Loop, {"music", "bgm", "loop", "ambient", "ambience", "theme", "song"}},
    {PlaceholderShape::Arpeggio,
     {"win", "won", "victory", "success", "complete", "reward", "star", "levelup", "finish", "sparkle"}},
    {PlaceholderShape::Lose, {"lose", "lost", "fail", "failed", "gameover", "defeat"}},
    {PlaceholderShape::Buzz, {"error", "wrong", "buzz", "deny", "invalid", "penalty"}},
    {PlaceholderShape::Click, {"click", "tap", "button", "tick", "switch", "toggle", "clipper", "snap"}},
    {PlaceholderShape::Rise, {"pick", "grab", "lift", "take"}},
    {PlaceholderShape::Fall, {"put", "drop", "place", "release", "land"}},
    {PlaceholderShape::Noise,
     {"scrub", "water", "pour", "spray", "shower", "wipe", "rain", "boil", "boiling", "blender", "scratch", "file",
      "slice", "cut", "impact", "sizzle"}},
};

uint32_t Hash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return h;
}

// A base pitch between 220 and 440 Hz picked from the name, so clips of
// the same shape still differ.
double BasePitch(uint32_t hash) { return 220.0 * std::pow(2.0, static_cast<double>(hash % 12) / 12.0); }

double Semitones(double f, int n) { return f * std::pow(2.0, n / 12.0); }

// A plucked note: a quick rise, an exponential decay, and a short release
// that ends it in silence exactly at `duration`.
double Pluck(double t, double duration) {
    if (t < 0 || t >= duration) return 0;
    const double attack = std::min(0.005, duration / 4), release = std::min(0.008, duration / 4);
    double env = std::exp(-t / std::max(0.02, duration * 0.45));
    if (t < attack) env *= t / attack;
    if (duration - t < release) env *= (duration - t) / release;
    return env;
}

// Sweeps from f0 to f1 (exponentially) over the whole sound.
void Sweep(std::vector<double>& out, int rate, double f0, double f1) {
    const double n = static_cast<double>(out.size());
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double k = static_cast<double>(i) / n;
        const double f = f0 * std::pow(f1 / f0, k);
        out[i] = std::sin(phase) * (0.8 + 0.2 * (1 - k));
        phase += kTwoPi * f / rate;
    }
}

// A sine running as a recurrence: a long sound is over a million samples,
// too many for a sin call each.
struct Oscillator {
    double k, now, before;
    Oscillator(double pitch, int rate, double t0) {
        const double w = kTwoPi * pitch / rate;
        k = 2 * std::cos(w);
        now = std::sin(kTwoPi * pitch * t0);
        before = std::sin(kTwoPi * pitch * t0 - w);
    }
    double Next() {
        const double out = now;
        const double next = k * now - before;
        before = now;
        now = next;
        return out;
    }
};

// Adds one plucked note (the envelope of Pluck, with the decay run as a
// recurrence too); bright adds the octave above.
void AddNote(std::vector<double>& out, int rate, double start, double duration, double pitch, double level, bool bright) {
    const auto first = static_cast<std::size_t>(std::ceil(start * rate));
    const double t0 = static_cast<double>(first) / rate - start;
    Oscillator base(pitch, rate, t0), octave(pitch * 2, rate, t0);
    const double tau = std::max(0.02, duration * 0.45);
    const double fall = std::exp(-1.0 / (tau * rate));
    double decay = std::exp(-t0 / tau);
    const double attack = std::min(0.005, duration / 4), release = std::min(0.008, duration / 4);
    for (std::size_t i = first; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate - start;
        if (t >= duration) break;
        double env = decay;
        if (t < attack) env *= t / attack;
        if (duration - t < release) env *= (duration - t) / release;
        const double s = bright ? 0.7 * base.Next() + 0.3 * octave.Next() : base.Next();
        out[i] += level * s * env;
        decay *= fall;
    }
}

// Notes one after another, the last one held for `lastShare` of the sound.
void Notes(std::vector<double>& out, int rate, const std::vector<double>& pitches, double lastShare, bool bright) {
    const double length = static_cast<double>(out.size()) / rate;
    const double step = length * (1 - lastShare) / static_cast<double>(pitches.size() - 1);
    for (std::size_t n = 0; n < pitches.size(); ++n) {
        const double start = step * static_cast<double>(n);
        AddNote(out, rate, start, n + 1 == pitches.size() ? length - start : step, pitches[n], 1, bright);
    }
}

struct Noise {
    uint32_t state;
    double Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<double>(state) / 2147483648.0 - 1.0;
    }
};

// Low-passed noise, the same for the same seed.
void FilteredNoise(std::vector<double>& out, uint32_t seed) {
    Noise noise{seed | 1u};
    double y = 0;
    for (double& o : out) {
        y += 0.35 * (noise.Next() - y);
        o = 2.2 * y;
    }
}

// A gentle tune in whole beats: a plucked note of a pentatonic scale on
// each beat and a bass note ringing over each bar of four. Every note is
// silent at its end and the last one ends with the sound, so the loop
// joins without a click.
void Tune(std::vector<double>& out, int rate, uint32_t hash) {
    const double length = static_cast<double>(out.size()) / rate;
    const int beats = std::max(1, static_cast<int>(std::lround(length / 0.4)));
    const double beat = length / beats;
    constexpr int kScale[] = {0, 2, 4, 7, 9, 12, 9, 7};
    constexpr int kBass[] = {0, -5, -3, -7};
    const double root = BasePitch(hash) * 2;
    const int offset = static_cast<int>(hash >> 8) % 8;
    for (int b = 0; b < beats; ++b) AddNote(out, rate, b * beat, beat, Semitones(root, kScale[(b + offset) % 8]), 0.6, false);
    for (int bar = 0; bar * 4 < beats; ++bar)
        AddNote(out, rate, bar * 4 * beat, std::min(4, beats - bar * 4) * beat, Semitones(root / 4, kBass[bar % 4]), 0.4,
                false);
}

// Fades the first and last few milliseconds so a sound starts and ends in
// silence.
void FadeEnds(std::vector<double>& out, int rate) {
    const std::size_t fade = std::min(out.size() / 2, static_cast<std::size_t>(rate / 200));
    for (std::size_t i = 0; i < fade; ++i) {
        const double w = static_cast<double>(i) / static_cast<double>(fade);
        out[i] *= w;
        out[out.size() - 1 - i] *= w;
    }
}

}  // namespace

PlaceholderShape PlaceholderShapeFor(std::string_view clipName) {
    const std::vector<std::string> words = Words(clipName);
    for (const ShapeWords& sw : kShapeWords)
        for (const char* w : sw.words)
            if (w && std::find(words.begin(), words.end(), w) != words.end()) return sw.shape;
    return PlaceholderShape::Tone;
}

std::vector<int16_t> MakePlaceholderSound(std::string_view clipName, float length, int sampleRate) {
    const int rate = std::clamp(sampleRate, 8000, 192000);
    const double seconds = std::isfinite(length) ? std::max(0.0, static_cast<double>(length)) : 0.0;
    std::vector<double> s(static_cast<std::size_t>(std::llround(seconds * rate)));
    if (s.empty()) return {};
    const uint32_t hash = Hash(clipName);
    const double f = BasePitch(hash);
    double gain = 0.25;
    const PlaceholderShape shape = PlaceholderShapeFor(clipName);
    switch (shape) {
        case PlaceholderShape::Tone: {
            const double pitch = 220.0 * std::pow(2.0, static_cast<double>(hash % 25) / 12.0);
            for (std::size_t i = 0; i < s.size(); ++i) s[i] = std::sin(kTwoPi * pitch * static_cast<double>(i) / rate);
            break;
        }
        case PlaceholderShape::Rise: Sweep(s, rate, f * 1.5, f * 3.5); break;
        case PlaceholderShape::Fall: Sweep(s, rate, f * 3, f * 1.2); break;
        case PlaceholderShape::Click: {
            // A few milliseconds of a high ping, then silence.
            const double ping = 1400 + 100.0 * static_cast<double>(hash % 9);
            for (std::size_t i = 0; i < s.size(); ++i) {
                const double t = static_cast<double>(i) / rate;
                if (t > 0.04) break;
                s[i] = std::sin(kTwoPi * ping * t) * std::exp(-t / 0.008);
            }
            gain = 0.4;
            break;
        }
        case PlaceholderShape::Arpeggio:
            Notes(s, rate, {Semitones(f * 2, 0), Semitones(f * 2, 4), Semitones(f * 2, 7), Semitones(f * 2, 12)}, 0.4, true);
            break;
        case PlaceholderShape::Lose:
            Notes(s, rate, {Semitones(f, 7), Semitones(f, 3), Semitones(f, 0), Semitones(f, -5)}, 0.4, false);
            break;
        case PlaceholderShape::Buzz:
            // A low square wave: harsh on purpose.
            for (std::size_t i = 0; i < s.size(); ++i)
                s[i] = std::sin(kTwoPi * 120 * static_cast<double>(i) / rate) >= 0 ? 0.6 : -0.6;
            break;
        case PlaceholderShape::Noise:
            FilteredNoise(s, hash);
            // A short one is a burst, loud at once and dying away; a long
            // one (water running, a blender) keeps its level.
            if (seconds < 1)
                for (std::size_t i = 0; i < s.size(); ++i) s[i] *= Pluck(static_cast<double>(i) / rate, seconds);
            break;
        case PlaceholderShape::Loop: Tune(s, rate, hash); gain = 0.22; break;
    }
    FadeEnds(s, rate);
    std::vector<int16_t> out(s.size());
    for (std::size_t i = 0; i < s.size(); ++i)
        out[i] = static_cast<int16_t>(std::lround(std::clamp(s[i] * gain, -1.0, 1.0) * 32767));
    return out;
}

}  // namespace eng
