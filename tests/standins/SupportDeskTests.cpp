/*
 * Asks FindHelpPage the questions of players in each supported language and compares the key of
 * the page it finds. The first test walks a table in which a question's position decides its page,
 * so the lists of all languages must keep the same order as PAGES. The second asks where gold and
 * science come from, in words close to those of another page. Both set the language on the shared
 * LocalizationService before they ask, because FindHelpPage is given the question alone.
 */
#include "standins/support/LocalSupportDesk.h"
#include "support/EngineFixture.h"
#include "ui/localization/LocalizationService.h"

#include <map>

namespace Tovrik {
namespace {

using enum SystemLanguage;

/// The pages that the questions below ask for, in their order. The last question is about no page.
const std::vector<std::string> PAGES = {"currencies", "crew",      "rankup", "saves", "code",
                                        "capsules",   "voyage",    "delete", "money", "timewarp",
                                        "cards",      "reminders", "trades", ""};

/// What players ask the desk most, as they would put it.
const std::map<DeviceLanguage, std::vector<std::string>> QUESTIONS = {
    {English,
     {"how do I get more gold?", "How do I get more crew?", "I ranked up and all my goods are gone!",
      "Is my game saved?", "How can I play on my other computer?", "Where do I get capsules?",
      "When does the voyage end?", "Please delete my data.", "Do I have to pay real money?",
      "What does a time warp do?", "What are researchers good for?", "My reminders do not show up",
      "How does trading work?", "Thank you!"}},
    {German,
     {"Wie bekomme ich mehr Gold?", "Wie bekomme ich mehr Matrosen?",
      "Nach dem Aufstieg sind alle meine Waren weg!", "Wird mein Spiel gespeichert?",
      "Wie kann ich auf einem anderen Computer spielen?", "Wo bekomme ich Kapseln?", "Wann endet die Reise?",
      "Bitte löscht meine Daten.", "Muss ich echtes Geld bezahlen?", "Was bringt ein Zeitsprung?",
      "Wozu sind Forscher gut?", "Ich bekomme keine Erinnerungen", "Wie funktioniert der Handel?", "Danke!"}},
    {French,
     {"Comment avoir plus d'or ?", "Comment avoir plus de matelots ?",
      "J'ai monté en rang et j'ai perdu mes marchandises !", "Est-ce que ma partie est sauvegardée ?",
      "Comment jouer sur mon autre ordinateur ?", "Où trouver des capsules ?", "Quand finit le voyage ?",
      "Supprimez mes données, s'il vous plaît.", "Faut-il payer avec de l'argent réel ?",
      "Que fait le saut temporel ?", "À quoi servent les chercheurs ?", "Je ne reçois aucun rappel",
      "Comment fonctionnent les échanges ?", "Merci !"}},
    {Spanish,
     {"¿Cómo consigo más oro?", "¿Cómo consigo más marineros?", "¡Ascendí y perdí todas mis mercancías!",
      "¿Se guarda mi partida?", "¿Cómo juego en mi otro ordenador?", "¿Dónde consigo cápsulas?",
      "¿Cuándo termina la travesía?", "Quiero borrar mis datos.", "¿Hay que pagar dinero real?",
      "¿Qué hace el salto temporal?", "¿Para qué sirven los investigadores?", "No me llegan los avisos",
      "¿Cómo funciona el comercio?", "¡Gracias!"}},
    {Italian,
     {"Come ottengo più oro?", "Come ottengo più marinai?", "Dopo la promozione ho perso tutte le merci!",
      "La mia partita viene salvata?", "Come gioco su un altro computer?", "Dove trovo le capsule?",
      "Quando finisce il viaggio?", "Vorrei eliminare i miei dati.", "Devo pagare con soldi veri?",
      "Cosa fa il salto temporale?", "A cosa servono i ricercatori?", "Non ricevo i promemoria",
      "Come funzionano gli scambi?", "Grazie!"}},
    {Portuguese,
     {"Como consigo mais ouro?", "Como consigo mais marujos?", "Subi de patente e perdi minhas mercadorias!",
      "Meu jogo é salvo?", "Como jogo no meu outro computador?", "Onde consigo cápsulas?",
      "Quando a viagem termina?", "Quero apagar meus dados.", "Preciso pagar com dinheiro de verdade?",
      "O que o salto no tempo faz?", "Para que servem os pesquisadores?", "Não recebo os lembretes",
      "Como funcionam as trocas?", "Obrigado!"}},
    {Russian,
     {"Как получить больше золота?", "Откуда берётся команда?", "После повышения пропали все мои товары!",
      "Сохраняется ли моя игра?", "Как играть на другом компьютере?", "Где взять капсулы?",
      "Когда закончится плавание?", "Удалите, пожалуйста, мои данные.", "Нужно ли платить настоящие деньги?",
      "Что делает перемотка?", "Зачем нужны учёные?", "Мне не приходят напоминания", "Как работает торговля?",
      "Спасибо!"}},
    {Turkish,
     {"Nasıl daha fazla altın alırım?", "Nasıl daha fazla tayfa bulurum?",
      "Terfi ettim ve bütün mallarım gitti!", "Oyunum kaydediliyor mu?",
      "Başka bir bilgisayarda nasıl oynarım?", "Kapsülleri nereden bulurum?", "Sefer ne zaman biter?",
      "Lütfen verilerimi silin.", "Gerçek para ödemem gerekiyor mu?", "Zaman Atlaması ne işe yarar?",
      "Araştırmacılar ne işe yarar?", "Hatırlatma gelmiyor", "Ticaret nasıl çalışır?", "Teşekkürler!"}},
    {Japanese,
     {"ゴールドを増やすには？", "クルーを増やすには？", "昇進したら品物が全部なくなった！",
      "ゲームは保存されますか？", "別のコンピューターで続けたい", "カプセルはどうやって手に入れますか？",
      "航海はいつ終わりますか？", "データを削除してください", "本物のお金を払う必要がありますか？",
      "タイムワープは何をしますか？", "研究員は何に役立ちますか？", "お知らせが来ません",
      "交易はどう使いますか？", "ありがとう！"}},
    {Korean,
     {"골드를 더 얻으려면?", "선원을 더 얻으려면?", "승진했더니 물건이 다 없어졌어요!", "게임이 저장되나요?",
      "다른 컴퓨터에서 하려면?", "캡슐은 어디서 구하나요?", "항해는 언제 끝나나요?",
      "제 데이터를 삭제해 주세요.", "진짜 돈을 내야 하나요?", "타임워프는 뭐예요?", "연구원은 뭘 하나요?",
      "알림이 안 와요", "교역은 어떻게 하나요?", "감사합니다!"}},
};

using SupportDesk = EngineFixture;

// Question and page are paired by index: the third question in each language, about goods lost on
// ranking up, must find "support.faq.rankup". The last one is mere thanks, whose empty entry in
// PAGES stands for an empty answer, so the search must also know when nothing fits. A page added
// to PAGES needs a question at the same index in every language.
TEST_F(SupportDesk, TheCommonQuestionsFindTheirHelpPagesInEveryLanguage)
{
    // A language newly supported fails here until it has its questions. The sizes are compared,
    // not the languages themselves, but the map holds each language once.
    ASSERT_EQ(QUESTIONS.size(), LanguageIsoUtility::GetSupportedLanguages().size());
    for (const auto& [language, questions] : QUESTIONS) {
        // Must come before the questions, since the search takes its language from this service
        // and would otherwise look for the words of the language before.
        LocalizationService::Instance()->SetLanguage(language);
        // Guards the indexing below, which does no check of its own. A list that is too long or
        // too short ends the whole test here, so the languages after it are not tried.
        ASSERT_EQ(questions.size(), PAGES.size());
        // A miss does not stop the loop, so one run reports every question that finds the wrong
        // page, with its language and wording.
        for (std::size_t i = 0; i < questions.size(); ++i)
            EXPECT_EQ(FindHelpPage(questions[i]), PAGES[i].empty() ? "" : "support.faq." + PAGES[i])
                << EnumName(language) << ": " << questions[i];
    }
}

/// "Where do I get gold?" as players put it, whose words for getting are those of the capsules' page.
TEST_F(SupportDesk, WhereToGetGoldOrScienceFindsTheirPageAndNotTheOneThatIsAskedLikeIt)
{
    const std::map<DeviceLanguage, std::vector<std::string>> questions = {
        {English, {"Where do I get gold?", "Where do I get science?"}},
        {German, {"Wo bekomme ich Gold?", "Woher kommt Wissen?"}},
        {French, {"Où trouver de l'or ?", "D'où vient la science ?"}},
        {Spanish, {"¿Dónde consigo oro?", "¿De dónde sale la ciencia?"}},
        {Italian, {"Dove trovo l'oro?", "Da dove viene la scienza?"}},
        {Portuguese, {"Onde consigo ouro?", "De onde vem a ciência?"}},
        {Russian, {"Где взять золото?", "Откуда берётся наука?"}},
        {Turkish, {"Altını nereden bulurum?", "Bilim nereden gelir?"}},
        {Japanese,
         {"ゴールドはどこで手に入りますか？", "サイエンスはどこで手に入る？", "ゴールドを手に入れるには？"}},
        {Korean, {"골드는 어디서 얻나요?", "과학은 어디서 얻을 수 있나요?", "골드를 얻으려면?"}},
    };
    // Holds this table to the same rule as the larger one: a supported language without an entry
    // is a failure, not a gap passed over.
    ASSERT_EQ(questions.size(), LanguageIsoUtility::GetSupportedLanguages().size());
    for (const auto& [language, asked] : questions) {
        // The wording is matched in the language set here, so it has to change with each entry of
        // the map.
        LocalizationService::Instance()->SetLanguage(language);
        // Gold and science share the page on currencies, so a single expected key serves for both,
        // and a further wording can be added to a list without touching the loop.
        for (const std::string& question : asked)
            EXPECT_EQ(FindHelpPage(question), "support.faq.currencies")
                << EnumName(language) << ": " << question;
    }
}

} // namespace
} // namespace Tovrik
