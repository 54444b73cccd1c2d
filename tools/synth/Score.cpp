/*
 * Parses a text score into sounds with their notes. The text is first cut into statements, kept
 * under the number of their first line, and then one Reader takes them in that order. Order
 * matters: a phrase must be defined before it is used, a metre holds until the next one, and notes
 * go to the sound begun last. Any word that makes no sense ends the reading with an exception, to
 * which ReadScore adds the line number.
 */
#include "synth/Score.h"

#include <charconv>
#include <cmath>
#include <map>
#include <span>
#include <sstream>
#include <stdexcept>

namespace Tovrik::Synth {

namespace {

using Words = std::vector<std::string>;

// Never returns, so callers can go on as if the value they tested were valid.
[[noreturn]] void Reject(const std::string& what, const std::string& word)
{
    throw std::runtime_error(what + " [" + word + "]");
}

double Number(const std::string& word)
{
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word has to be used up, so "4x" fails. The parser itself accepts "inf" and "nan",
    // hence the last test.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        Reject("not a number", word);
    return value;
}

double Positive(const std::string& word)
{
    const double value = Number(word);
    if (value <= 0)
        Reject("not above zero", word);
    return value;
}

/// "C4" is 60, "F#4" 66 and "Bb3" 58.
double Pitch(const std::string& word)
{
    // The place of the letter in this string is its distance from C in semitones: D is at 2, F at
    // 5, B at 11. An empty word yields a null character here, which is not found.
    const std::size_t step = std::string_view("C D EF G A B").find(word[0]);
    if (word.size() < 2 || step == std::string_view::npos)
        Reject("not a note", word);
    const int accidental = (word[1] == '#') - (word[1] == 'b');
    // Octave 4 starts at 12 * (4 + 1) = 60. "Bb3" is 48 + 11 - 1 = 58.
    return 12 * (Number(word.substr(accidental != 0 ? 2 : 1)) + 1) + static_cast<double>(step) + accidental;
}

/// The text before and after the first `separator`; the second is empty without one.
std::pair<std::string, std::string> Cut(const std::string& word, char separator)
{
    // Later separators stay in the second part. "a=" and "a" both give an empty second part, so
    // callers cannot tell them apart.
    const std::size_t at = word.find(separator);
    return {word.substr(0, at), at == std::string::npos ? "" : word.substr(at + 1)};
}

/// Turns statements into sounds, remembering the phrases and the metre they set.
class Reader {
public:
    void Read(const Words& statement)
    {
        // Needs at least one word in the statement; Statements makes no entry without one.
        if (statement.size() < 2)
            Reject("nothing follows", statement[0]);
        const std::string& keyword = statement[0];
        const std::string& value = statement[1];
        const auto rest = std::span(statement).subspan(2);
        // Phrases are expanded when defined. Redefining one later does not change phrases or notes
        // already built from it.
        if (keyword == "phrase")
            phrases[value] = Expand(rest);
        else if (keyword == "metre")
            beatsPerBar = Positive(value);
        else if (keyword == "sound")
            Begin(value, rest);
        else if (Sounds.empty())
            Reject("no sound has begun before", keyword);
        else if (keyword == "play")
            Play(value, Expand(rest));
        else
            Reject("unknown statement", keyword);
    }

    // The last one is open: settings and notes are added to it until the next begins.
    std::vector<Sound> Sounds;

private:
    void Begin(const std::string& path, std::span<const std::string> words)
    {
        Sound& sound = Sounds.emplace_back(Sound{.Path = path});
        for (const std::string& word : words) {
            // Words without a value belong to the path and are joined again with spaces, so a path
            // may contain them.
            const auto [key, value] = Cut(word, '=');
            if (value.empty())
                sound.Path += ' ' + word;
            else if (key == "tempo")
                sound.Tempo = Positive(value);
            else if (key == "loudness")
                sound.Loudness = Number(value);
            else if (key == "room")
                sound.Room = Number(value);
            else if (key == "loop")
                sound.LoopBeats = Positive(value);
            else
                Reject("unknown setting", word);
        }
    }

    // Replaces "$name" by the phrase's words and repeats items marked "*n": "C4*3" gives three
    // words. Settings and bar lines inside a phrase are copied like notes.
    Words Expand(std::span<const std::string> words) const
    {
        Words expanded;
        for (const std::string& word : words) {
            const auto [item, times] = Cut(word, '*');
            const auto phrase = item.starts_with('$') ? phrases.find(item.substr(1)) : phrases.end();
            if (item.starts_with('$') && phrase == phrases.end())
                Reject("unknown phrase", item);
            // Stored phrases hold no references any more, so one lookup is enough and no phrase
            // can contain itself.
            const Words once = phrase == phrases.end() ? Words{item} : phrase->second;
            // A fraction of a repeat plays in full.
            const double repeats = std::ceil(times.empty() ? 1 : Positive(times));
            for (std::size_t done = 0; static_cast<double>(done) < repeats; ++done)
                expanded.insert(expanded.end(), once.begin(), once.end());
        }
        return expanded;
    }

    // Starts with a fresh note for each statement, so several statements can lay their parts over
    // one another in the same sound.
    void Play(const std::string& instrument, const Words& words)
    {
        Note next{.Voice = FindInstrument(instrument)};
        if (!next.Voice)
            Reject("unknown instrument", instrument);
        double shift = 0;
        double strum = 0;
        // Maps setting names to the variables they change. A setting holds for the notes after it,
        // until set again within the statement.
        const std::map<std::string, double*> settings{{"at", &next.Start},
                                                      {"gain", &next.Gain},
                                                      {"pan", &next.Pan},
                                                      {"shift", &shift},
                                                      {"strum", &strum}};
        for (const std::string& word : words) {
            if (const auto [key, value] = Cut(word, '='); settings.contains(key)) {
                *settings.at(key) = Number(value);
            } else if (word == "|") {
                // Measures the distance to the nearest bar line, before or after. With 4 beats to
                // a bar, beat 6 is 2 away and fails; the tolerance forgives the rounding of
                // lengths such as thirds.
                if (std::abs(std::remainder(next.Start, beatsPerBar)) > 1e-6)
                    Reject("a bar line falls inside a bar, at beat", std::to_string(next.Start));
            } else {
                const auto [chord, length] = Cut(word, ':');
                // A length stays in force, so in "C4:2 E4" both notes last 2 beats.
                if (!length.empty())
                    next.Length = Positive(length);
                // "-" is a rest: time passes but no note is added.
                if (chord != "-")
                    AddChord(next, chord, shift, strum);
                next.Start += next.Length;
            }
        }
    }

    // Takes the note by value, so the strum moves the start of the chord's tones but not the
    // caller's time.
    void AddChord(Note note, const std::string& chord, double shift, double strum)
    {
        // Checked when a note is added, since "at" or "pan" may change several times before that.
        // The mixer relies on these ranges: it uses the start as an index and takes a root that
        // depends on the pan.
        if (note.Start < 0 || strum < 0 || std::abs(note.Pan) > 1)
            Reject("a setting is out of range at", chord);
        std::istringstream tones(chord);
        // At beat 4 with a strum of 0.1, "C4+E4+G4" starts at 4, 4.1 and 4.2.
        for (std::string tone; std::getline(tones, tone, '+'); note.Start += strum) {
            const auto [from, to] = Cut(tone, '>');
            note.Pitch = Pitch(from) + shift;
            // "C4>G4" glides, and the shift moves both ends. Without a target the pitch stays
            // level.
            note.EndPitch = to.empty() ? note.Pitch : Pitch(to) + shift;
            Sounds.back().Notes.push_back(note);
        }
    }

    std::map<std::string, Words> phrases;
    double beatsPerBar = 4;
};

/// The statements of a score by their first line. An indented line continues the one before.
std::map<int, Words> Statements(std::istream& text)
{
    // Ordered by line number, so statements are read as written. Blank lines and comments leave no
    // entry.
    std::map<int, Words> statements;
    int number = 0;
    int first = 1;
    for (std::string line; std::getline(text, line);) {
        ++number;
        // Only a space counts as indentation. A blank line also moves `first`, so an indented line
        // after it begins a new statement.
        if (!line.starts_with(' '))
            first = number;
        std::istringstream words(line);
        // "#" starts a comment only at the beginning of a word, so "F#4" is kept whole.
        for (std::string word; words >> word && !word.starts_with('#');)
            statements[first].push_back(word);
    }
    return statements;
}

} // namespace

std::vector<Sound> ReadScore(std::istream& text)
{
    Reader reader;
    for (const auto& [line, statement] : Statements(text)) {
        try {
            reader.Read(statement);
        } catch (const std::runtime_error& error) {
            // Names the line where the statement begins, even if the bad word is on a continuation
            // line.
            throw std::runtime_error("line " + std::to_string(line) + ": " + error.what());
        }
    }
    // A member of a local object is not moved on its own, so without std::move all the notes would
    // be copied.
    return std::move(reader.Sounds);
}

} // namespace Tovrik::Synth
