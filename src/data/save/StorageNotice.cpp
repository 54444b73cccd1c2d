#include "data/save/StorageNotice.h"

#include "engine/widgets/RichText.h"
#include "model/Translate.h"
#include "runtime/Format.h"

namespace Tovrik {
namespace {

StorageNotice Notice(const char* header, const StorageProblem& problem, const char* full,
                     const char* unwritable)
{
    if (problem.Fault == StorageFault::Full)
        return {Translate(header), Translate(full)};
    return {Translate(header), Format(Translate(unwritable), RichText::Escape(problem.Folder.string()))};
}

} // namespace

StorageNotice StorageNotice::ForSave(const StorageProblem& problem)
{
    return Notice("storage.save.header", problem, "storage.save.full", "storage.save.unwritable");
}

StorageNotice StorageNotice::ForQuit(const StorageProblem& problem)
{
    return Notice("storage.save.header", problem, "storage.quit.full", "storage.quit.unwritable");
}

StorageNotice StorageNotice::ForStart(const StorageProblem& problem)
{
    return problem.Fault == StorageFault::Full
               ? Notice("storage.start.full.header", problem, "storage.start.full", "")
               : Notice("storage.start.unwritable.header", problem, "", "storage.start.unwritable");
}

} // namespace Tovrik
