#include "guidance/tutorials/TutorialRules.h"

#include <charconv>

namespace Tovrik {
namespace {

/// Takes a closing ":number" off the word.
std::optional<double> TakeNumber(std::string& word)
{
    const std::size_t colon = word.rfind(':');
    if (colon == word.npos)
        return std::nullopt;
    double number = 0;
    const char* last = word.data() + word.size();
    const auto [end, error] = std::from_chars(word.data() + colon + 1, last, number);
    if (error != std::errc() || end != last)
        return std::nullopt;
    word.erase(colon);
    return number;
}

bool ReadSwitch(const ScriptStatement& line)
{
    const std::string value = line.Main("Value");
    if (value != "true" && value != "false")
        line.Fail("expected true or false");
    return value == "true";
}

} // namespace

ScriptConditions ScriptConditions::Read(const ScriptStatement& line, const std::string& activationField)
{
    ScriptConditions read;
    read.Type = line.Choice(activationField, read.Type, {"Standard", "Simultaneous", "Any"});
    for (std::string word : line.Arguments) {
        const double threshold = TakeNumber(word).value_or(0);
        const std::size_t colon = word.find(':');
        const auto kind = ParseEnum<EConditionType>(word.substr(0, colon));
        if (!kind)
            line.Fail("[" + word + "] is no kind of condition");
        const std::string id = colon == word.npos ? "" : word.substr(colon + 1);
        read.Conditions.push_back(std::make_shared<ConditionModel>(*kind, id, threshold));
    }
    return read;
}

TutorialRules TutorialRules::Read(const DialogueScript& script)
{
    TutorialRules rules;
    for (const ScriptStatement& line : script.Header) {
        if (line.Name == "SavePartialProgress") {
            rules.SavePartialProgress = ReadSwitch(line);
        } else if (line.Name == "DelayConditions") {
            rules.DelayConditions = ScriptConditions::Read(line, "Type");
        } else if (line.Name == "StartConditions") {
            rules.StartConditions = ScriptConditions::Read(line, "Type");
        } else if (line.Name == "DisableConditions") {
            rules.DisableConditions = ScriptConditions::Read(line, "Type");
        } else if (line.Name == "CompleteOnDisable") {
            rules.CompleteOnDisable = ReadSwitch(line);
        } else if (line.Name == "FTUEModalExceptionList") {
            rules.FTUEModalExceptionList = line.Arguments;
        } else if (line.Name == "TutorialsToDisableOnThisStarting") {
            rules.TutorialsToDisableOnThisStarting = line.Arguments;
        } else if (line.Name == "FlagsInTutorial") {
            for (std::string key : line.Arguments) {
                const auto value =
                    static_cast<std::uint8_t>(std::clamp(TakeNumber(key).value_or(1), 0.0, 255.0));
                rules.FlagsInTutorial.push_back({key, value});
            }
        } else {
            line.Fail("[" + line.Name + "] is not a rule of tutorials");
        }
        line.RequireAllFieldsRead();
    }
    return rules;
}

} // namespace Tovrik
