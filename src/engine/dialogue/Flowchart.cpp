/*
 * Builds commands from a script and steps through them. `Load` makes the commands up front, so an
 * unknown name or jump target is reported before the script runs. After that `Continue` and
 * `ExecuteBlock` both lead to `GoTo`, which notes the next position and enters commands in a loop
 * until one waits, the block ends or the chart is disabled. Leaving a command clears its
 * `running`, and with it the signal it was waiting for.
 */
#include "engine/dialogue/Flowchart.h"

#include "runtime/Errors.h"
#include "runtime/Scheduler.h"

#include <algorithm>

namespace Tovrik {
namespace {

/// The command after the `Else` or `End` that closes the branch opened at `index`.
int AfterBranch(const std::vector<ScriptStatement>& lines, int index)
{
    // Counts the nested `If`s still open, whose `Else` and `End` must be passed over. With `If`,
    // `Set`, `Else`, `Set`, `End` at 0 to 4, the `If` gets 3 and the `Else` gets 5, which may be
    // one past the last command and then ends the block.
    int depth = 0;
    for (int i = index + 1; i < std::ssize(lines); ++i) {
        const std::string& name = lines[i].Name;
        if (depth == 0 && (name == "Else" || name == "End"))
            return i + 1;
        depth += (name == "If") - (name == "End");
    }
    lines[index].Fail("its End is missing");
}

} // namespace

void FlowCommand::Continue()
{
    // A command that has already chosen where to go, as `Jump` does, keeps that choice:
    // `InstantCommand` calls this after its work, and it must not overwrite `next`.
    if (chart->current == this && !chart->next)
        chart->GoTo({block, index + 1});
}

const std::string& FlowCommand::BlockName() const
{
    return chart->blocks[block].Name;
}

FlowCommand* FlowCommand::Next() const
{
    return chart->CommandAt({block, index + 1});
}

void FlowCommand::ContinueAfter(const Observable<Unit>& signal)
{
    signal.Subscribe([this] { Continue(); }).AddTo(running);
}

void Flowchart::Load(const DialogueScript& script, const CommandFactory& makeCommand)
{
    for (const DialogueScript::Block& written : script.Blocks) {
        const std::size_t block = blocks.size();
        blocks.push_back({written.Name, written.Message, {}});
        for (int index = 0; const ScriptStatement& line : written.Commands) {
            // Own commands come first, so `makeCommand` cannot replace them. `block` indexes
            // `script.Blocks` as well as `blocks`, so loading has to start with no blocks in the
            // chart.
            std::unique_ptr<FlowCommand> command = MakeOwnCommand(script, block, index);
            if (!command)
                command = makeCommand(line);
            if (!command)
                line.Fail("[" + line.Name + "] is not a command");
            // Fields must be read while the command is made; one that is first read in `Enter` is
            // refused here.
            line.RequireAllFieldsRead();
            command->chart = this;
            command->block = block;
            command->index = index++;
            blocks.back().Commands.push_back(std::move(command));
        }
    }
}

std::unique_ptr<FlowCommand> Flowchart::MakeOwnCommand(const DialogueScript& script, std::size_t block,
                                                       int index)
{
    const std::vector<ScriptStatement>& lines = script.Blocks[block].Commands;
    const ScriptStatement& line = lines[index];
    const auto instant = [](std::function<void(FlowCommand&)> work) {
        return std::make_unique<InstantCommand>(std::move(work));
    };

    if (line.Name == "If")
        return instant([this, variable = line.Main("Variable"), wanted = line.Flag("Is", true),
                        otherwise = Position{block, AfterBranch(lines, index)}](FlowCommand&) {
            if (GetBoolean(variable) != wanted)
                GoTo(otherwise);
        });
    if (line.Name == "Else")
        return instant([this, end = Position{block, AfterBranch(lines, index)}](FlowCommand&) { GoTo(end); });
    if (line.Name == "End")
        return instant([](FlowCommand&) {});
    if (line.Name == "Set")
        return instant([this, variable = line.Main("Variable"),
                        value = line.Flag("Value", true)](FlowCommand&) { SetBoolean(variable, value); });
    if (line.Name == "Jump") {
        const std::string target = line.Main("Block");
        // Looked up in the script, because later blocks are not in `blocks` yet.
        if (std::ranges::count(script.Blocks, target, &DialogueScript::Block::Name) == 0)
            line.Fail("there is no block [" + target + "]");
        return instant([this, target](FlowCommand&) { ExecuteBlock(target); });
    }
    if (line.Name == "Wait")
        return std::make_unique<WaitingCommand>([time = TimeSpan::FromSeconds(line.Number("Seconds", 1))](
                                                    FlowCommand&) { return Scheduler::Timer(time); });
    if (line.Name == "Call") {
        const auto method = methods.find(line.Main("Method"));
        if (method == methods.end())
            line.Fail("there is no such method");
        // The method and the line are copied, so the script need not outlive the chart. The method
        // is looked up while loading, so it must be added before `Load`.
        return instant([call = method->second, line](FlowCommand& caller) { call(line, caller); });
    }
    return nullptr;
}

void Flowchart::SendMessage(const std::string& message)
{
    if (const auto found = std::ranges::find(blocks, message, &Block::Message); found != blocks.end())
        ExecuteBlock(found->Name);
}

bool Flowchart::HasPosition(const std::string& blockName, int index) const
{
    const auto found = std::ranges::find(blocks, blockName, &Block::Name);
    // An index equal to the count is the end: with 3 commands, 0 to 3 are valid, and 3 runs
    // nothing.
    return found != blocks.end() && index >= 0 && index <= std::ssize(found->Commands);
}

void Flowchart::ExecuteBlock(const std::string& blockName, int index)
{
    if (!HasPosition(blockName, index))
        throw ScriptError(Object().Name() + " has no command " + std::to_string(index) + " in [" + blockName +
                          "].");
    const auto found = std::ranges::find(blocks, blockName, &Block::Name);
    GoTo({static_cast<std::size_t>(found - blocks.begin()), index});
}

int Flowchart::FirstBlockLength() const
{
    return blocks.empty() ? 0 : static_cast<int>(blocks.front().Commands.size());
}

void Flowchart::SetBoolean(const std::string& name, bool value)
{
    if (value)
        trueVariables.insert(name);
    else
        trueVariables.erase(name);
}

void Flowchart::OnDisable()
{
    // The pending move and the running command are both dropped, so enabling the chart again
    // resumes nothing.
    next.reset();
    ExitCurrent();
}

FlowCommand* Flowchart::CommandAt(Position position) const
{
    const auto& commands = blocks[position.Block].Commands;
    return position.Index < std::ssize(commands) ? commands[position.Index].get() : nullptr;
}

// A command that continues from inside `Enter` only notes where to; the loop gets there once it has returned.
void Flowchart::GoTo(Position position)
{
    next = position;
    if (std::exchange(isStepping, true))
        return;
    while (next && IsActiveAndEnabled()) {
        ExitCurrent();
        // `next` is emptied and `current` set before `Enter`, because `Continue` acts only if it
        // finds them so.
        FlowCommand* command = current = CommandAt(*std::exchange(next, std::nullopt));
        if (!command)
            break;
        bool entered = false;
        Guarded([&] {
            command->Enter();
            entered = true;
        });
        // An exception may have cut off the command's own `Continue`, so the step is made for it.
        // A move it had already chosen still stands.
        if (!entered)
            command->Continue();
    }
    isStepping = false;
}

void Flowchart::ExitCurrent()
{
    // `current` is null before the clearing starts, so a `Continue` set off by it does nothing.
    if (FlowCommand* command = std::exchange(current, nullptr))
        command->running.Clear();
}

} // namespace Tovrik
