#pragma once

#include "content/ContentTree.h"

namespace Tovrik::Content {

/// The texts of every supported language, merged from `strings/<Language>/<feature>.txt`.
class StringTables {
public:
    StringTables(const ContentTree& tree, Problems& problems);

    static const std::vector<std::string>& Languages();

    bool Defines(const std::string& token) const;
    /// The text as a player of the language reads it: English where it is not translated, empty where
    /// nothing is written.
    std::string TextIn(const std::string& language, const std::string& token) const;

    /// The table as the game reads it. English stands in for what is not translated.
    std::string TableOf(const std::string& language) const;

private:
    struct Line {
        std::string Token;
        std::string Text;
        /// The file and line number.
        std::string Place;
    };

    /// By lower-case token, since the game takes tokens that differ in case alone for duplicates.
    using Table = std::map<std::string, Line>;

    static void ReadFile(const SourceFile& file, Table& table, Problems& problems);
    void CompareWithEnglish(const std::string& language, Problems& problems) const;
    /// Holds each English text to the placeholders that its token has always had, as the record of them in
    /// `strings/placeholders.txt` gives them, and wants a text for each token there.
    void CompareWithRecord(const SourceFile* record, Problems& problems) const;

    std::map<std::string, Table> tables;
};

std::string LowerCase(std::string text);

} // namespace Tovrik::Content
