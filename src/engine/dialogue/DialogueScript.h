#pragma once

#include <initializer_list>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Tovrik {

/// A script is not well formed. The message names the script and the line.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One line of a script: `Name argument "another argument" Field=value`. It remembers which fields were
/// asked for, so that a misspelt one is an error rather than a default.
struct ScriptStatement {
    std::string Text(const std::string& field, std::string fallback = {}) const;
    /// The field that a command is about, which may be given as its first argument instead.
    std::string Main(const std::string& field) const;
    bool Flag(const std::string& field, bool fallback) const;
    double Number(const std::string& field, double fallback) const;
    /// The value of an enumeration whose members, counting from 0, have these names.
    template <class Enum>
    Enum Choice(const std::string& field, Enum fallback, std::initializer_list<std::string_view> names) const
    {
        return static_cast<Enum>(IndexOf(field, static_cast<int>(fallback), names));
    }

    void RequireAllFieldsRead() const;
    [[noreturn]] void Fail(const std::string& reason) const;

    std::string Name;
    std::vector<std::string> Arguments;
    std::map<std::string, std::string> Fields;
    /// "script:line".
    std::string Origin;
    mutable std::set<std::string> FieldsRead;

private:
    int IndexOf(const std::string& field, int fallback, std::initializer_list<std::string_view> names) const;
};

/// A dialogue script as written: statements for its owner, then blocks of commands. A block begins with
/// `Block Name`, or with `Block Name Message=Begin` if a message starts it. `#` begins a comment.
struct DialogueScript {
    struct Block {
        std::string Name;
        std::string Message;
        std::vector<ScriptStatement> Commands;
    };

    static DialogueScript Parse(std::string_view text, const std::string& name);
    /// From the packaged resources.
    static DialogueScript Load(const std::string& path);

    std::vector<ScriptStatement> Header;
    std::vector<Block> Blocks;
};

} // namespace Tovrik
