#include "content/ThemeBundles.h"

#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/BundleFormat.h"
#include "engine/Files.h"

namespace Tovrik::Content {
namespace {

using BundleFormat::AUDIO_KIND;
using BundleFormat::SPRITE_KIND;

/// The game presents itself as a phone, and looks for its bundles under that platform's name.
const std::string PLATFORM = "android";
const std::string SERVED_FOLDER = "served/bundles/" + PLATFORM + '/';
const std::string PACKAGED_FOLDER = "resources/Bundles/" + PLATFORM + '/';
const std::string RECIPE_FILE = "bundle.json";
const std::string PALETTE_KIND = "Palette";

/// A folder of pictures or sounds in a recipe, and what goes before the names of its assets.
struct FolderUse {
    std::string Folder;
    std::string Prefix;
};

/// What a `bundle.json` says.
struct Recipe {
    std::string File;
    std::string Theme;
    std::string Name;
    bool Packaged = false;
    std::vector<std::string> Dependencies;
    /// Folders of `themes/`, the recipe's own last.
    std::vector<std::string> Data;
    std::vector<FolderUse> Art;
    std::vector<FolderUse> Audio;
};

/// A record from a data file, before its shorthands are expanded.
struct Record {
    std::string Kind;
    std::string Name;
    Json Value;
    std::string File;
};

std::string TextOf(const Json& value)
{
    return value.is_string() ? value.get<std::string>() : value.dump();
}

/// The packaged palette, which every theme starts from.
RecordExpander::Palette ReadHomePalette(const ContentTree& tree, Problems& problems)
{
    RecordExpander::Palette palette;
    if (const SourceFile* file = tree.Find("settings/Data/Palette.json")) {
        const Json colors = file->ReadJson(problems);
        for (const auto& color : colors.items())
            palette[color.key()] = TextOf(color.value());
    }
    return palette;
}

std::vector<FolderUse> ReadFolderUses(const Json& list)
{
    std::vector<FolderUse> uses;
    for (const Json& item : list)
        uses.push_back(item.is_string() ? FolderUse{item, ""}
                                        : FolderUse{item.at("Folder"), item.value("Prefix", "")});
    return uses;
}

std::optional<Recipe> ReadRecipe(const SourceFile& file, Problems& problems)
{
    static const std::set<std::string> FIELDS{"Name", "Packaged", "Dependencies", "Data", "Art", "Audio"};
    const Json json = file.ReadJson(problems);
    if (json.is_null())
        return std::nullopt;
    try {
        Recipe recipe{.File = file.Path,
                      .Theme = std::filesystem::path(file.PathBelowTop()).parent_path(),
                      .Name = json.at("Name"),
                      .Packaged = json.value("Packaged", false),
                      .Dependencies = json.value("Dependencies", std::vector<std::string>()),
                      .Data = json.value("Data", std::vector<std::string>()),
                      .Art = ReadFolderUses(json.value("Art", Json::array())),
                      .Audio = ReadFolderUses(json.value("Audio", Json::array()))};
        recipe.Data.push_back(recipe.Theme);
        for (const auto& member : json.items()) {
            if (!FIELDS.contains(member.key()))
                problems.AddBlocker(file.Path, fmt::format("[{}] is not a field of a recipe", member.key()));
        }
        if (!Files::IsContainedName(recipe.Name))
            problems.AddBlocker(file.Path, fmt::format("[{}] cannot name a bundle", recipe.Name));
        return recipe;
    } catch (const Json::exception& error) {
        problems.AddBlocker(file.Path, error.what());
        return std::nullopt;
    }
}

/// The records of a recipe's data folders, in the order in which later ones replace earlier ones.
std::vector<Record> ReadRecords(const ContentTree& tree, const Recipe& recipe, Problems& problems)
{
    std::vector<Record> records;
    for (const std::string& folder : recipe.Data) {
        const std::vector<SourceFile> files = tree.Below("themes/" + folder);
        if (files.empty())
            problems.AddBlocker(recipe.File, fmt::format("there is nothing in [themes/{}]", folder));
        std::map<std::string, std::string> definedIn;
        for (const SourceFile& file : files) {
            if (file.Location.filename() == RECIPE_FILE)
                continue;
            const Json json = file.ReadJson(problems);
            if (!json.is_object() || !std::all_of(json.begin(), json.end(), std::mem_fn(&Json::is_object))) {
                problems.AddBlocker(file.Path, R"(is not of the form {"Kind": {"name": record}})");
                continue;
            }
            for (const auto& kind : json.items()) {
                for (const auto& item : kind.value().items()) {
                    const auto [first, added] =
                        definedIn.try_emplace(BundleFormat::KeyOf(kind.key(), item.key()), file.Path);
                    if (!added)
                        problems.Add(file.Path, fmt::format("{} [{}] is already defined in {}", kind.key(),
                                                            item.key(), first->second));
                    records.push_back({kind.key(), item.key(), item.value(), file.Path});
                }
            }
        }
    }
    return records;
}

/// Collects the assets of one bundle. An asset replaces an earlier one of its kind and name.
class BundleBuilder {
public:
    BundleBuilder(const ContentTree& tree, const Recipe& recipe, Problems& problems)
        : tree(tree), recipe(recipe), problems(problems)
    {}

    void AddFolders(std::string_view kind, const std::vector<FolderUse>& uses)
    {
        for (const FolderUse& use : uses) {
            const std::string folder = TopFolderOf(kind) + use.Folder;
            const std::vector<SourceFile> files = tree.Below(folder);
            if (files.empty())
                problems.Add(recipe.File, fmt::format("there is nothing in [{}]", folder));
            std::set<std::string> names;
            for (const SourceFile& file : files) {
                if (!names.insert(BundleFormat::KeyOf(kind, file.Stem())).second)
                    problems.Add(file.Path,
                                 fmt::format("shares its name with another file below [{}]", folder));
                AddFile(kind, use.Prefix + file.Stem(), file);
            }
        }
    }

    void AddRecord(const Record& record, const RecordExpander& expander)
    {
        if (record.Kind == SPRITE_KIND || record.Kind == AUDIO_KIND)
            AddAlias(record);
        else if (record.Kind != PALETTE_KIND)
            Add({record.Kind, record.Name, "json",
                 expander.Expand(record.Value, recipe.Theme, record.File).dump()});
    }

    void AddPalette(const RecordExpander& expander)
    {
        Json colors = Json::object();
        for (const auto& [name, color] : expander.Palettes.at(recipe.Theme))
            colors[name] = expander.Expand('$' + name, recipe.Theme, recipe.File);
        Add({PALETTE_KIND, PALETTE_KIND, "json", colors.dump()});
    }

    std::string Bytes() const
    {
        BundleFormat::Contents contents{recipe.Name};
        for (const auto& [key, item] : items)
            contents.Entries.push_back({item.Kind, item.Name, item.Format, item.Bytes});
        return BundleFormat::Write(contents);
    }

private:
    struct Item {
        std::string Kind;
        std::string Name;
        std::string Format;
        std::string Bytes;
    };

    static std::string TopFolderOf(std::string_view kind) { return kind == SPRITE_KIND ? "art/" : "audio/"; }

    void Add(Item item)
    {
        const std::string key = BundleFormat::KeyOf(item.Kind, item.Name);
        items[key] = std::move(item);
    }

    void AddFile(std::string_view kind, const std::string& name, const SourceFile& file)
    {
        if (std::ranges::count(BundleFormat::FormatsOf(kind), file.Extension()) > 0)
            Add({std::string(kind), name, file.Extension(), file.Read()});
    }

    /// A picture or sound that goes in under a name other than its file's.
    void AddAlias(const Record& record)
    {
        const std::string path = TopFolderOf(record.Kind) + TextOf(record.Value);
        for (const std::string_view format : BundleFormat::FormatsOf(record.Kind)) {
            if (const SourceFile* file = tree.Find(fmt::format("{}.{}", path, format)))
                return AddFile(record.Kind, record.Name, *file);
        }
        problems.Add(record.File,
                     fmt::format("{} [{}] names the missing file [{}]", record.Kind, record.Name, path));
    }

    const ContentTree& tree;
    const Recipe& recipe;
    Problems& problems;
    std::map<std::string, Item> items;
};

/// A finished bundle.
struct Made {
    const Recipe* From;
    std::string Hash;

    std::string FileName() const { return From->Name + '_' + Hash; }
};

using MadeBundles = std::map<std::string, Made>;

/// Everything that a bundle needs, directly or through others.
std::set<std::string> AllDependencies(const MadeBundles& made, const Recipe& recipe, Problems& problems)
{
    std::set<std::string> found;
    for (std::vector<std::string> open = recipe.Dependencies; !open.empty();) {
        const std::string name = open.back();
        open.pop_back();
        const auto needed = made.find(name);
        if (needed == made.end() || name == recipe.Name)
            problems.AddBlocker(recipe.File, fmt::format("cannot depend on [{}]", name));
        else if (found.insert(name).second)
            std::ranges::copy(needed->second.From->Dependencies, std::back_inserter(open));
    }
    return found;
}

std::string ManifestBundle(const MadeBundles& made, bool packagedOnly, Problems& problems)
{
    Json bundles = Json::array();
    for (const auto& [name, bundle] : made) {
        if (packagedOnly && !bundle.From->Packaged)
            continue;
        Json dependencies = Json::array();
        for (const std::string& needed : AllDependencies(made, *bundle.From, problems))
            dependencies.push_back(made.at(needed).FileName());
        bundles.push_back(
            {{"Name", bundle.FileName()}, {"Hash", bundle.Hash}, {"Dependencies", dependencies}});
    }
    const std::string text = Json{{"Bundles", bundles}}.dump();
    return BundleFormat::Write(
        {"manifest", {{BundleFormat::MANIFEST_KIND, BundleFormat::MANIFEST_NAME, "json", text}}});
}

} // namespace

std::string PackThemeBundles(const ContentTree& tree, RecordExpander& expander, PackedFiles& packed,
                             Problems& problems)
{
    const RecordExpander::Palette home = expander.Palettes[""] = ReadHomePalette(tree, problems);

    // Every palette is read before any record is expanded, as one theme may use another's colours.
    std::vector<std::pair<Recipe, std::vector<Record>>> themes;
    for (const SourceFile& file : tree.Below("themes")) {
        const auto recipe =
            file.Location.filename() == RECIPE_FILE ? ReadRecipe(file, problems) : std::nullopt;
        if (!recipe)
            continue;
        themes.emplace_back(*recipe, ReadRecords(tree, *recipe, problems));
        RecordExpander::Palette& palette = expander.Palettes[recipe->Theme] = home;
        for (const Record& record : themes.back().second) {
            if (record.Kind == PALETTE_KIND)
                palette[record.Name] = TextOf(record.Value);
        }
    }

    MadeBundles made;
    for (const auto& [recipe, records] : themes) {
        BundleBuilder builder(tree, recipe, problems);
        builder.AddPalette(expander);
        builder.AddFolders(SPRITE_KIND, recipe.Art);
        builder.AddFolders(AUDIO_KIND, recipe.Audio);
        for (const Record& record : records)
            builder.AddRecord(record, expander);

        std::string bytes = builder.Bytes();
        if (bytes.size() > BundleFormat::MAX_SIZE)
            problems.Add(recipe.File, "makes a bundle that is too large to download");
        const Made bundle{&recipe, BundleFormat::ContentHash(bytes)};
        if (!made.try_emplace(recipe.Name, bundle).second)
            problems.AddBlocker(recipe.File, fmt::format("another recipe also makes [{}]", recipe.Name));
        if (recipe.Packaged)
            packed[PACKAGED_FOLDER + bundle.FileName()] = bytes;
        packed[SERVED_FOLDER + bundle.FileName()] = std::move(bytes);
    }

    packed[PACKAGED_FOLDER + PLATFORM] = ManifestBundle(made, true, problems);
    const std::string manifest = ManifestBundle(made, false, problems);
    std::string manifestName = "manifest_" + BundleFormat::ContentHash(manifest);
    packed[SERVED_FOLDER + manifestName] = manifest;
    return manifestName;
}

} // namespace Tovrik::Content
