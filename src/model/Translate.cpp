/*
 * Holds one process-wide translation function and sends each key through it.
 */
#include "model/Translate.h"

namespace Tovrik {
namespace {

std::function<std::string(const std::string&)>& CurrentTranslator()
{
    // Being local to the function, it is constructed on first use, so even static initialisers can
    // call in.
    static std::function<std::string(const std::string&)> translator;
    return translator;
}

} // namespace

std::string Translate(const std::string& key)
{
    const auto& translator = CurrentTranslator();
    return translator ? translator(key) : "<color=#FF00B9FF>[" + key + "]</color>";
}

void SetTranslator(std::function<std::string(const std::string&)> translator)
{
    CurrentTranslator() = std::move(translator);
}

} // namespace Tovrik
