/*
 * Turns a tagged line into a queue of tokens and plays them one after another, frame by frame.
 * `Say::Enter` hands the text to the dialog, which passes it to the writer; from then on `Update`
 * works on the front token until the queue is empty, then calls the callback given with the line.
 * A tap travels from the button through `OnInput` into a flag that the front token reads.
 */
#include "engine/dialogue/SayDialog.h"

#include "runtime/Scheduler.h"

#include <algorithm>

namespace Tovrik {
namespace {

using TokenType = Writer::TokenType;
using Tag = std::pair<std::string_view, TokenType>;

constexpr float WAIT_SECONDS = 1;
constexpr Tag TAGS[] = {{"{w}", TokenType::Wait},
                        {"{wi}", TokenType::WaitForInput},
                        {"{c}", TokenType::Clear},
                        {"{wc}", TokenType::WaitForInputAndClear}};

} // namespace

void Writer::Write(std::string_view line, bool waitForInputAtEnd, std::function<void()> whenDone)
{
    Stop();
    while (!line.empty()) {
        // Text that matches no tag in full stays ordinary words: `Hi{w}!` becomes the words `Hi`,
        // a wait and the words `!`, while `{x}` is written as it stands.
        const auto tag = std::ranges::find_if(TAGS, [&](const Tag& t) { return line.starts_with(t.first); });
        if (tag != std::end(TAGS)) {
            tokens.push_back({tag->second, {}});
            line.remove_prefix(tag->first.size());
            continue;
        }
        if (tokens.empty() || tokens.back().Type != TokenType::Words)
            tokens.push_back({TokenType::Words, {}});
        tokens.back().Words += line.front();
        line.remove_prefix(1);
    }
    if (waitForInputAtEnd)
        tokens.push_back({TokenType::WaitForInput, {}});
    onDone = std::move(whenDone);
    targetText->SetText("");
    BeginToken(TokenType::None);
}

void Writer::Stop()
{
    tokens.clear();
    onDone = {};
}

bool Writer::IsWaitingForInput() const
{
    return !tokens.empty() && (tokens.front().Type == TokenType::WaitForInput ||
                               tokens.front().Type == TokenType::WaitForInputAndClear);
}

void Writer::Update()
{
    const auto seconds = static_cast<float>(Scheduler::DeltaTime().TotalSeconds());
    // Several tokens can finish in one frame, but a tap serves one at most, because `BeginToken`
    // clears the flag between them.
    while (!Paused && !tokens.empty() && DoToken(seconds)) {
        const TokenType finished = tokens.front().Type;
        tokens.pop_front();
        if (finished == TokenType::Clear || finished == TokenType::WaitForInputAndClear)
            targetText->SetText("");
        BeginToken(finished);
    }
    // The callback is taken out before it runs, so it may call `Write` on this writer without its
    // new callback being lost.
    if (tokens.empty() && onDone)
        std::exchange(onDone, {})();
}

void Writer::BeginToken(TokenType previous)
{
    // The tap that completed the words must not also dismiss them.
    inputFlag = false;
    waitLeft = WAIT_SECONDS;
    if (!tokens.empty() && tokens.front().Type == TokenType::Words)
        BeginWords(tokens.front().Words, previous);
}

bool Writer::DoToken(float seconds)
{
    switch (tokens.front().Type) {
    case TokenType::Words: return DoWords(seconds);
    // At 0.25 seconds a frame the pause ends in the fourth one.
    case TokenType::Wait: return (waitLeft -= seconds) <= 0 || WantsInstantCompletion();
    default: return inputFlag || !IsWaitingForInput();
    }
}

void SayDialog::OnCreated()
{
    btn_Continue->Clicked().Subscribe([this] { writer->OnInput(); }).AddTo(Lifetime());
}

void SayDialog::Say(std::string_view line, bool waitForClick, std::function<void()> onDone)
{
    SetActive(true);
    btn_Continue->SetActive(waitForClick);
    writer->Write(line, waitForClick, std::move(onDone));
}

void SayDialog::LateUpdate()
{
    Object().SetProperty("waiting", writer->IsWaitingForInput());
}

Say::Say(const ScriptStatement& line, Handle<SayDialog> dialog)
    : dialog(std::move(dialog)), text(line.Main("Text")), portrait(line.Text("Portrait")),
      waitForClick(line.Flag("WaitForClick", true))
{}

void Say::Enter()
{
    dialog->SetPortrait(portrait.empty() ? dialog->Object().Property("defaultPortrait").As<std::string>()
                                         : portrait);
    // No callback is passed, since the flow moves on without waiting for the words; the hiding
    // below is not arranged either.
    if (!waitForClick) {
        dialog->Say(text, false, {});
        return Continue();
    }
    dialog->Say(text, true, Running().Guard([this] { Continue(); }));
    Running().OnEnd([shown = dialog] {
        if (shown)
            shown->Hide();
    });
}

} // namespace Tovrik
