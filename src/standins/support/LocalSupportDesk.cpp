#include "standins/support/LocalSupportDesk.h"

#include "core/logging/QelLogger.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Folders.h"
#include "engine/Scenes.h"
#include "engine/TextCase.h"
#include "engine/widgets/RichText.h"
#include "runtime/Container.h"
#include "runtime/Scheduler.h"
#include "ui/localization/LocalizationService.h"
#include "ui/navigation/INavigationService.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

namespace Tovrik {
namespace {

struct FaqSection {
    const char* Id;
    std::vector<const char*> Questions;
};

/// The help pages: each question has the strings `support.faq.<id>.q` and `.a`, each section
/// `support.faq.<id>`.
const std::vector<FaqSection>& Faq()
{
    static const std::vector<FaqSection> sections = {
        {"harbour", {"produce", "crew", "buymany", "currencies"}},
        {"ranks", {"rankup", "missions", "trades"}},
        {"away", {"offline", "reminders", "radio"}},
        {"researchers", {"cards", "capsules"}},
        {"voyages", {"voyage", "operations"}},
        {"progress", {"saves", "code", "delete"}},
        {"store", {"money", "timewarp"}},
    };
    return sections;
}

constexpr const char* COMMON_WORDS_KEY = "support.reply.commonwords";
/// A page's question names what it is about, and counts for more than its answer.
constexpr double QUESTION_WEIGHT = 2;
/// Of the longer of two words, the share that a common beginning must cover for them to be forms of one.
constexpr double SHARED_BEGINNING = 0.55;
/// A common beginning this long is enough, however long the words.
constexpr int ENOUGH_LETTERS = 6;
/// What is left above a message that is scrolled to, as the space between two rows.
constexpr float ROW_MARGIN = 12;

/// A word that can say what a text is about.
struct TopicWord {
    std::u32string Letters;
    /// Hangul writes a syllable and Han a word in one character, where an alphabet takes about three letters.
    int LetterWeight = 1;
};

/// The words of a text that can tell what it is about: neither the language's common words nor hiragana,
/// which in Japanese mostly join the words.
std::vector<TopicWord> TopicWords(const std::string& text, const std::set<std::u32string>& common)
{
    std::vector<TopicWord> words;
    for (Word& word : SplitWords(text)) {
        if (word.System == WritingSystem::Hiragana || common.contains(word.Letters))
            continue;
        const bool dense = word.System == WritingSystem::Han || word.System == WritingSystem::Hangul;
        words.push_back({std::move(word.Letters), dense ? 3 : 1});
    }
    return words;
}

/// Two forms of one word begin alike: "gold" and "golden", "золото" and "золота", "골드를" and "골드와".
bool SameWord(const TopicWord& a, const TopicWord& b)
{
    if (a.Letters == b.Letters)
        return true;
    const auto shared = static_cast<int>(std::ranges::mismatch(a.Letters, b.Letters).in1 - a.Letters.begin());
    const auto length = [](const TopicWord& word) { return std::ssize(word.Letters) * word.LetterWeight; };
    const double needed = std::min<double>(ENOUGH_LETTERS, SHARED_BEGINNING * std::max(length(a), length(b)));
    return shared > 0 && shared * a.LetterWeight >= needed;
}

bool Contains(const std::vector<TopicWord>& words, const TopicWord& word)
{
    return std::ranges::any_of(words, [&](const TopicWord& other) { return SameWord(word, other); });
}

/// The desk's answer: the help page that the message points to, else a general note.
std::string Reply(const std::string& message)
{
    const std::string page = FindHelpPage(message);
    if (page.empty())
        return Translate("support.reply.general");
    return TranslateFormat("support.reply.faq", Translate(page + ".q"), Translate(page + ".a"));
}

std::filesystem::path ConversationFile()
{
    return Folders::State() / SupportConversation::FILE_NAME;
}

std::shared_ptr<INavigationService> Navigation()
{
    return Scenes::CurrentContainer().Resolve<INavigationService>();
}

} // namespace

std::string FindHelpPage(const std::string& message)
{
    std::set<std::u32string> common;
    for (Word& word : SplitWords(Translate(COMMON_WORDS_KEY)))
        common.insert(std::move(word.Letters));

    struct Page {
        std::string Key;
        std::vector<TopicWord> Question;
        std::vector<TopicWord> Answer;
    };
    std::vector<Page> pages;
    for (const FaqSection& section : Faq()) {
        for (const char* question : section.Questions) {
            const std::string key = std::string("support.faq.") + question;
            pages.push_back(
                {key, TopicWords(Translate(key + ".q"), common), TopicWords(Translate(key + ".a"), common)});
        }
    }

    std::vector<double> scores(pages.size());
    std::set<std::u32string> seen;
    for (const TopicWord& word : TopicWords(message, common)) {
        if (!seen.insert(word.Letters).second)
            continue;
        std::vector<double> found(pages.size());
        for (std::size_t i = 0; i < pages.size(); ++i)
            found[i] = QUESTION_WEIGHT * Contains(pages[i].Question, word) + Contains(pages[i].Answer, word);
        const auto pagesWithIt = std::ranges::count_if(found, [](double weight) { return weight > 0; });
        if (pagesWithIt == 0)
            continue;
        // A word that few pages use tells them apart.
        const double rarity =
            std::log(static_cast<double>(pages.size() + 1) / static_cast<double>(pagesWithIt));
        for (std::size_t i = 0; i < pages.size(); ++i)
            scores[i] += rarity * found[i];
    }
    const auto best = std::ranges::max_element(scores);
    return *best > 0 ? pages[best - scores.begin()].Key : std::string();
}

SupportConversation::SupportConversation()
{
    const auto json = nlohmann::json::parse(Files::Read(ConversationFile()).value_or(""), nullptr, false);
    if (!json.is_array())
        return;
    // A message that cannot be read is left out, so that the game and the rest of the talk still start.
    for (const auto& line : json) {
        try {
            if (!line.is_object())
                continue;
            const auto time = DateTime::Parse(line.value("time", ""));
            if (time)
                messages.push_back(
                    {line.value("desk", false), line.value("text", ""), *time, line.value("read", false)});
        } catch (const nlohmann::json::exception&) {
        }
    }
}

std::vector<SupportMessage> SupportConversation::Arrived() const
{
    const DateTime now = Clock::UtcNow();
    std::vector<SupportMessage> arrived;
    for (const SupportMessage& message : messages) {
        if (message.Time <= now)
            arrived.push_back(message);
    }
    return arrived;
}

int SupportConversation::UnreadCount() const
{
    int count = 0;
    for (const SupportMessage& message : Arrived())
        count += message.FromDesk && !message.IsRead;
    return count;
}

void SupportConversation::MarkArrivedRead()
{
    const DateTime now = Clock::UtcNow();
    bool changed = false;
    for (SupportMessage& message : messages) {
        if (message.Time <= now && !message.IsRead)
            changed = message.IsRead = true;
    }
    if (changed)
        Store();
}

void SupportConversation::Send(const std::string& text)
{
    const DateTime now = Clock::UtcNow();
    messages.push_back({false, text, now, true});
    messages.push_back({true, Reply(text), now + REPLY_DELAY, false});
    while (messages.size() > MAX_MESSAGES)
        messages.pop_front();
    Store();
}

void SupportConversation::Store() const
{
    nlohmann::json json = nlohmann::json::array();
    for (const SupportMessage& message : messages)
        json.push_back({{"desk", message.FromDesk},
                        {"text", message.Text},
                        {"time", message.Time.ToString()},
                        {"read", message.IsRead}});
    // The talk is a record of the game's: where it cannot be kept, it goes on for as long as the game runs.
    try {
        Files::Write(ConversationFile(), json.dump(1, ' ', false, nlohmann::json::error_handler_t::replace));
    } catch (const std::filesystem::filesystem_error& error) {
        QelLogger::GetLogger<SupportConversation>().Warning("Unable to keep the talk with the desk: {0}",
                                                            error.what());
    }
}

void SupportFaqModal::Wire(const std::string& only, std::function<void()> onContact)
{
    section = only;
    openConversation = std::move(onContact);
}

void SupportFaqModal::Start()
{
    CloseOnClick(btn_Close);
    Fill();
    btn_Contact->Clicked()
        .Subscribe([this] {
            if (openConversation)
                CloseWith(openConversation);
        })
        .AddTo(Lifetime());
}

void SupportFaqModal::Fill()
{
    rows->DestroyChildren();
    for (const FaqSection& shown : Faq()) {
        if (!section.empty() && section != shown.Id)
            continue;
        sectionTemplate->Instantiate(rows)
            ->Find("txt_Label")
            ->Require<Label>()
            ->SetText(Translate(std::string("support.faq.") + shown.Id));
        for (const char* question : shown.Questions) {
            const Handle<SceneObject> row = questionTemplate->Instantiate(rows);
            const std::string key = std::string("support.faq.") + question;
            row->Find("txt_Question")->Require<Label>()->SetText(Translate(key + ".q"));
            row->Find("txt_Answer")->Require<Label>()->SetText(Translate(key + ".a"));
        }
    }
}

void SupportConversationModal::Wire(std::shared_ptr<SupportConversation> messages,
                                    std::function<void(const std::string&)> send)
{
    conversation = std::move(messages);
    onSend = std::move(send);
}

void SupportConversationModal::Start()
{
    CloseOnClick(btn_Close);
    Refresh();
    btn_Send->Clicked().Subscribe([this] { SendTyped(); }).AddTo(Lifetime());
    inp_Message->EditEnded().Subscribe([this](const std::string&) { SendTyped(); }).AddTo(Lifetime());
    // A reply that comes in while the player watches is read at once.
    Scheduler::Interval(TimeSpan::FromSeconds(1))
        .Subscribe([this](std::int64_t) { Refresh(); })
        .AddTo(Lifetime());
}

void SupportConversationModal::SendTyped()
{
    const std::string text = inp_Message->Text();
    if (text.find_first_not_of(" \t\r\n") == std::string::npos)
        return;
    inp_Message->SetText("");
    if (onSend)
        onSend(text);
    Refresh();
}

void SupportConversationModal::Refresh()
{
    if (!conversation)
        return;
    const std::vector<SupportMessage> arrived = conversation->Arrived();
    conversation->MarkArrivedRead();
    go_Empty->SetActive(arrived.empty());
    // Messages arrive at the end, but a reply may also come in before a later message of the player's, and
    // the oldest give way once there are too many: the rows after the first change are laid anew.
    std::size_t same = 0;
    while (same < shown.size() && same < arrived.size() && shown[same].IsSameLine(arrived[same]))
        ++same;
    for (std::size_t stale = same; stale < messageRows.size(); ++stale) {
        messageRows[stale]->SetActive(false);
        messageRows[stale]->Destroy();
    }
    shown.resize(same);
    messageRows.resize(same);

    Handle<SceneObject> firstUnread;
    for (; shown.size() < arrived.size();) {
        const SupportMessage& message = shown.emplace_back(arrived[shown.size()]);
        const Handle<SceneObject> row = (message.FromDesk ? deskTemplate : playerTemplate)->Instantiate(rows);
        // The player's words are shown as written, never read as markup.
        row->Find("txt_Text")
            ->Require<Label>()
            ->SetText(message.FromDesk ? message.Text : RichText::Escape(message.Text));
        row->Find("txt_Time")
            ->Require<Label>()
            ->SetText((message.Time + Clock::UtcOffset()).ToString("yyyy-MM-dd HH:mm"));
        messageRows.push_back(row);
        if (!firstUnread && message.FromDesk && !message.IsRead)
            firstUnread = row;
    }
    if (messageRows.size() > same)
        ScrollToNewest(firstUnread ? *firstUnread : *messageRows.back());
}

/// Scrolls to the end of the conversation, but never past the beginning of `first`, so that a reply taller
/// than the view is read from its top and the first of several unread replies is not left above the view.
void SupportConversationModal::ScrollToNewest(const SceneObject& first)
{
    Object().RebuildLayout();
    const Handle<SceneObject> content = scroll->Content();
    const float range = content->Height() - scroll->Viewport()->Height();
    if (range <= 0)
        return;
    const Rect row = first.WorldRect();
    // The content's own origin is its top edge.
    const float depth = -content->ToLocal({row.Center().X, row.Top()}).Y;
    const float offset = std::clamp(depth - ROW_MARGIN, 0.0f, range);
    scroll->SetVerticalNormalizedPosition(1 - offset / range);
}

void LocalSupportDesk::Install(const std::string&, const std::string&, const std::string&,
                               const std::map<std::string, std::string>&)
{
    if (!conversation)
        conversation = std::make_shared<SupportConversation>();
}

void LocalSupportDesk::ShowFaqSection(const std::string& sectionId, const SupportScreenOptions& options)
{
    Navigation()->CreateModal<SupportFaqModal>().IfOpened([&](SupportFaqModal& modal) {
        BeginSession();
        modal.Wire(sectionId, [this, options] { ShowConversation(options); });
        modal.Lifetime().OnEnd([this] { EndSession(); });
    });
}

void LocalSupportDesk::ShowConversation(const SupportScreenOptions& options)
{
    if (!conversation)
        conversation = std::make_shared<SupportConversation>();
    Navigation()->CreateModal<SupportConversationModal>().IfOpened([&](SupportConversationModal& modal) {
        BeginSession();
        modal.Wire(conversation, [this, options](const std::string& text) {
            Record(text, options);
            conversation->Send(text);
        });
        modal.Lifetime().OnEnd([this] { EndSession(); });
    });
}

void LocalSupportDesk::BeginSession()
{
    if (sessions++ == 0 && callbacks)
        callbacks->helpshiftSessionBegan("");
}

void LocalSupportDesk::EndSession()
{
    if (--sessions == 0 && callbacks)
        callbacks->helpshiftSessionEnded("");
}

void LocalSupportDesk::RequestUnreadMessagesCount(bool)
{
    if (!conversation)
        conversation = std::make_shared<SupportConversation>();
    if (callbacks)
        callbacks->didReceiveUnreadMessagesCount(std::to_string(conversation->UnreadCount()));
}

void LocalSupportDesk::Record(const std::string& text, const SupportScreenOptions& options) const
{
    nlohmann::ordered_json line{{"user", userId}, {"metadata", metadata.Values}};
    if (!metadata.Tags.empty())
        line["tags"] = metadata.Tags;
    line["fields"] = options.CustomIssueFields;
    line["message"] = text;
    issues.Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void LocalSupportDesk::LogWarning(const std::string& tag, const std::string& message)
{
    log.Append(nlohmann::json{{"level", "warning"}, {"tag", tag}, {"message", message}}.dump(
        -1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void LocalSupportDesk::LogError(const std::string& tag, const std::string& message)
{
    log.Append(nlohmann::json{{"level", "error"}, {"tag", tag}, {"message", message}}.dump(
        -1, ' ', false, nlohmann::json::error_handler_t::replace));
}

} // namespace Tovrik
