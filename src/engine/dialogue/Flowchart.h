#pragma once

#include "engine/Component.h"
#include "engine/dialogue/DialogueScript.h"

#include <optional>

namespace Tovrik {

class Flowchart;

/// One step of a script. It is entered when the script reaches it, and calls `Continue` when it is done,
/// at once or later.
class FlowCommand {
public:
    virtual ~FlowCommand() = default;

    /// Hands over to the next command. It does nothing unless this one is running.
    void Continue();

    Flowchart& Chart() const { return *chart; }
    const std::string& BlockName() const;
    int Index() const { return index; }
    /// Null for the last of a block.
    FlowCommand* Next() const;

protected:
    virtual void Enter() = 0;
    /// Continues when `signal` first does.
    void ContinueAfter(const Observable<Unit>& signal);
    /// Ends when the command exits.
    Lifetime& Running() { return running; }

private:
    friend class Flowchart;

    Flowchart* chart = nullptr;
    std::size_t block = 0;
    int index = 0;
    Lifetime running;
};

/// Runs a dialogue script, one command at a time, until the block ends or the object is hidden. A command
/// that throws is reported and passed over.
///
/// It knows `If Variable [Is=false]`, `Else`, `End`, `Set Variable [Value=false]`, `Jump Block`,
/// `Wait Seconds=1` and `Call Method`; its owner adds the other commands and the methods.
class Flowchart final : public Component {
public:
    using CommandFactory = std::function<std::unique_ptr<FlowCommand>(const ScriptStatement&)>;
    /// Gets the line that calls it, whose first argument is the method's name.
    using Method = std::function<void(const ScriptStatement&, FlowCommand& caller)>;

    void AddMethod(const std::string& name, Method method) { methods[name] = std::move(method); }
    /// `makeCommand` gives null for a name it does not know. Throws `ScriptError`.
    void Load(const DialogueScript& script, const CommandFactory& makeCommand);

    /// Starts the block that listens for the message, if there is one.
    void SendMessage(const std::string& message);
    /// Whether `ExecuteBlock` can start there. The end of a block is such a place.
    bool HasPosition(const std::string& blockName, int index) const;
    void ExecuteBlock(const std::string& blockName, int index = 0);
    int FirstBlockLength() const;

    /// One that was never set is false.
    bool GetBoolean(const std::string& name) const { return trueVariables.contains(name); }
    void SetBoolean(const std::string& name, bool value);

private:
    friend class FlowCommand;

    struct Block {
        std::string Name;
        std::string Message;
        std::vector<std::unique_ptr<FlowCommand>> Commands;
    };
    struct Position {
        std::size_t Block = 0;
        int Index = 0;
    };

    void OnDisable() override;
    std::unique_ptr<FlowCommand> MakeOwnCommand(const DialogueScript& script, std::size_t block, int index);
    FlowCommand* CommandAt(Position position) const;
    void GoTo(Position position);
    void ExitCurrent();

    std::vector<Block> blocks;
    std::map<std::string, Method> methods;
    std::set<std::string> trueVariables;
    FlowCommand* current = nullptr;
    std::optional<Position> next;
    bool isStepping = false;
};

/// A command that does its work and continues at once.
class InstantCommand final : public FlowCommand {
public:
    explicit InstantCommand(std::function<void(FlowCommand&)> work) : work(std::move(work)) {}

private:
    void Enter() override
    {
        work(*this);
        Continue();
    }

    std::function<void(FlowCommand&)> work;
};

/// A command that waits for a stream, which it asks for each time it is entered.
class WaitingCommand final : public FlowCommand {
public:
    explicit WaitingCommand(std::function<Observable<Unit>(FlowCommand&)> signal) : signal(std::move(signal))
    {}

private:
    void Enter() override { ContinueAfter(signal(*this)); }

    std::function<Observable<Unit>(FlowCommand&)> signal;
};

} // namespace Tovrik
