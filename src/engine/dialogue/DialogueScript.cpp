/*
 * Turns the text of a script into statements, one for each line that holds any words. `Parse`
 * splits a line with `Words`, sorts the words into fields and arguments, and puts the statement in
 * the header or the latest block. The readers of `ScriptStatement` note each field they are asked
 * for, so `RequireAllFieldsRead` has to come after them.
 */
#include "engine/dialogue/DialogueScript.h"

#include "engine/PackagedResources.h"

#include <algorithm>
#include <charconv>
#include <ranges>
#include <utility>

namespace Tovrik {
namespace {

/// Quotes may stand anywhere in a word, and keep its blanks.
std::vector<std::string> Words(std::string_view line, const ScriptStatement& statement)
{
    std::vector<std::string> words;
    bool quoted = false;
    bool inWord = false;
    for (const char c : line) {
        if (!quoted && c == '#')
            break;
        if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
            inWord = false;
            continue;
        }
        // A quote alone opens a word too, so `""` is an empty word. `Text="a b"` becomes the one
        // word `Text=a b`.
        if (!std::exchange(inWord, true))
            words.emplace_back();
        if (c == '"')
            quoted = !quoted;
        else
            words.back() += c;
    }
    if (quoted)
        statement.Fail("a quote is not closed");
    return words;
}

} // namespace

std::string ScriptStatement::Text(const std::string& field, std::string fallback) const
{
    FieldsRead.insert(field);
    const auto found = Fields.find(field);
    return found == Fields.end() ? fallback : found->second;
}

std::string ScriptStatement::Main(const std::string& field) const
{
    return Text(field, Arguments.empty() ? "" : Arguments.front());
}

bool ScriptStatement::Flag(const std::string& field, bool fallback) const
{
    // The fallback travels as 0 or 1, its place in the list of names.
    return IndexOf(field, fallback, {"false", "true"}) == 1;
}

double ScriptStatement::Number(const std::string& field, double fallback) const
{
    const std::string text = Text(field);
    const char* last = text.data() + text.size();
    // `from_chars` must use up the whole text: "1.5" passes, while "1.5s" stops at the `s` and
    // fails. The number is written over `fallback`, which stays as it was if the field is absent
    // or empty.
    if (!text.empty() && std::from_chars(text.data(), last, fallback).ptr != last)
        Fail(field + " is not a number");
    return fallback;
}

int ScriptStatement::IndexOf(const std::string& field, int fallback,
                             std::initializer_list<std::string_view> names) const
{
    const std::string text = Text(field);
    if (text.empty())
        return fallback;
    const auto found = std::ranges::find(names, text);
    if (found == names.end())
        Fail(field + " cannot be [" + text + "]");
    return static_cast<int>(found - names.begin());
}

void ScriptStatement::RequireAllFieldsRead() const
{
    for (const auto& [field, value] : Fields)
        if (!FieldsRead.contains(field))
            Fail(Name + " has no field [" + field + "]");
}

void ScriptStatement::Fail(const std::string& reason) const
{
    throw ScriptError(Origin + ": " + reason);
}

DialogueScript DialogueScript::Parse(std::string_view text, const std::string& name)
{
    DialogueScript script;
    int number = 0;
    for (const auto line : std::views::split(text, '\n')) {
        ScriptStatement statement;
        // Counted before blank lines are skipped, so that the origin matches the line in the
        // script.
        statement.Origin = name + ":" + std::to_string(++number);
        const std::vector<std::string> words = Words({line.begin(), line.end()}, statement);
        if (words.empty())
            continue;
        statement.Name = words.front();
        for (const std::string& word : words | std::views::drop(1)) {
            // Only the first `=` divides, so `Text=a=b` gives the field `Text` the value `a=b`. A
            // field given twice keeps the later value.
            if (const std::size_t equals = word.find('='); equals != word.npos)
                statement.Fields[word.substr(0, equals)] = word.substr(equals + 1);
            else
                statement.Arguments.push_back(word);
        }

        if (statement.Name == "Block") {
            script.Blocks.push_back({statement.Main("Name"), statement.Text("Message"), {}});
            // A block's own line has been read in full here. The fields of a command are read
            // later, so `Flowchart::Load` checks those.
            statement.RequireAllFieldsRead();
        } else {
            (script.Blocks.empty() ? script.Header : script.Blocks.back().Commands).push_back(statement);
        }
    }
    return script;
}

DialogueScript DialogueScript::Load(const std::string& path)
{
    const std::optional<std::string> text = PackagedResources::LoadText(path);
    if (!text)
        throw ScriptError("There is no script [" + path + "].");
    return Parse(*text, path);
}

} // namespace Tovrik
