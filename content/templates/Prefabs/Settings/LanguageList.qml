import Tovrik

// The ten languages, for the settings to place.
GridLayout {
    columns: 2
    columnSpacing: Look.gap
    rowSpacing: Look.gap

    LanguageRow { language: "English"; name: "English" }
    LanguageRow { language: "French"; name: "Français" }
    LanguageRow { language: "German"; name: "Deutsch" }
    LanguageRow { language: "Italian"; name: "Italiano" }
    LanguageRow { language: "Portuguese"; name: "Português" }
    LanguageRow { language: "Spanish"; name: "Español" }
    LanguageRow { language: "Turkish"; name: "Türkçe" }
    LanguageRow { language: "Japanese"; name: "日本語"; nameFont: "HeadingJapanese" }
    LanguageRow { language: "Korean"; name: "한국어"; nameFont: "HeadingKorean" }
    LanguageRow { language: "Russian"; name: "Русский"; nameFont: "HeadingRussian" }
}
