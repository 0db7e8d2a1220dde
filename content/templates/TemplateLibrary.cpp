/*
 * Loads a folder of template records, checks them all, and only then registers builders that
 * create objects from them. Each load's database stays in one list, because the registered
 * builders hold plain pointers to its records. Kinds must be registered before loading, and the
 * catalogue check needs both this list and the shared database filled. The automation query walks
 * the same list to report what was loaded.
 */
#include "content/templates/TemplateLibrary.h"

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "content/sandbox/IconStudio.h"
#include "content/sandbox/SandboxParts.h"
#include "content/templates/TemplateComponents.h"
#include "content/templates/TemplateData.h"
#include "game/catalogue/GameConfig.h"
#include "game/catalogue/ItemData.h"
#include "game/characters/ActionSO.h"
#include "engine/automation/AutomationCommands.h"
#include "engine/core/Template.h"
#include "engine/services/AssetDatabase.h"
#include "engine/services/AssetSchema.h"

namespace {

// Every load's records, kept for the run: the templates registered from them build from them.
std::vector<std::unique_ptr<eng::AssetDatabase>>& Libraries() {
    static std::vector<std::unique_ptr<eng::AssetDatabase>> libraries;
    return libraries;
}

// "Rig/Body/Hips" has its last slash at 8, so the name starts at 9: "Hips". With no slash, rfind
// gives npos, and adding 1 wraps it to 0, which keeps the whole text.
std::string_view BoneName(std::string_view path) { return path.substr(path.rfind('/') + 1); }

std::string BoneList(const TemplateRig* rig) {
    if (!rig) return "none (no rig)";
    std::string list;
    for (const char* bone : rig->bones()) list += (list.empty() ? "" : ", ") + std::string(BoneName(bone));
    return list;
}

// The paths below the root of what a template builds, checking as it goes that a part hangs
// off a bone of the rig at the top level only: inside a part it hangs off that part.
void CollectPaths(const TemplateData& data, const std::string& at, const std::vector<TemplatePart>& parts, const std::string& under,
                  std::string_view file, std::set<std::string>& paths) {
    for (size_t i = 0; i < parts.size(); ++i) {
        const TemplatePart& part = parts[i];
        // A JSON pointer to this part for error messages, growing with depth, such as
        // "/Crate/parts/0/parts/2".
        const std::string place = at + "/parts/" + std::to_string(i);
        std::string path = under;
        if (!part.bone.empty()) {
            const char* const* bone = nullptr;
            // An empty `under` means the top level. Deeper down no bone is looked for, so a nested
            // part that names one always reaches the throw below.
            if (under.empty() && data.rig)
                for (const char* const& candidate : data.rig->bones())
                    if (BoneName(candidate) == part.bone) bone = &candidate;
            if (!bone)
                throw eng::AssetError(std::string(file), place + "/bone",
                                      under.empty()
                                          ? "expected a bone of the rig (" + BoneList(data.rig.get()) + "), found \"" + part.bone + "\""
                                          : "a part inside a part hangs off that part; no bone, found \"" + part.bone + "\"");
            // The bone's full path takes the place of the empty prefix: a part "Belt" on the bone
            // "Hips" is recorded as "Rig/Body/Hips/Belt".
            path = *bone;
        }
        path += (path.empty() ? "" : "/") + part.name;
        paths.insert(path);
        CollectPaths(data, place, part.parts, path, file, paths);
    }
}

void CheckTemplate(const TemplateData& data, std::string_view file) {
    const std::string at = "/" + eng::AssetReader::PointerToken(data.assetName());
    // Holds the rig's bones as well as the parts, so either can meet a brain's need. The need must
    // match the full path exactly, and objects that components create are not counted.
    std::set<std::string> paths;
    if (data.rig)
        for (const char* bone : data.rig->bones()) paths.insert(bone);
    CollectPaths(data, at, data.parts, "", file, paths);
    if (data.brain)
        for (const std::string& need : data.brain->needs)
            if (!paths.contains(need))
                throw eng::AssetError(std::string(file), at + "/brain",
                                      "the brain \"" + data.brain.name() + "\" needs a part at \"" + need + "\", found none");
}

std::string RigKind(const TemplateData& data) {
    if (!data.rig) return "";
    // typeid on a reference to a polymorphic class gives the type of the actual object, so this
    // finds the name of the concrete rig and not of the base class.
    const TemplateRig& rig = *data.rig;
    return std::string(eng::AssetKinds::NameOf(typeid(rig)));
}

size_t CountParts(const std::vector<TemplatePart>& parts) {
    // Two parts, one of them with three children, give 2 + 3 = 5.
    size_t count = parts.size();
    for (const TemplatePart& part : parts) count += CountParts(part.parts);
    return count;
}

}  // namespace

void RegisterTemplateKinds() {
    eng::AssetKinds::Register<TemplateData>("TemplateData");
    RegisterTemplateComponents();
    RegisterTemplateRigs();
}

void LoadTemplateLibrary(const std::filesystem::path& dataDirectory) {
    const std::filesystem::path folder = dataDirectory / TEMPLATE_FOLDER;
    std::error_code ec;
    // The error_code form does not throw: a folder that is absent or cannot be examined just ends
    // the load with nothing registered.
    if (!std::filesystem::is_directory(folder, ec)) return;
    auto loaded = std::make_unique<eng::AssetDatabase>();
    loaded->LoadDirectory(folder);
    // The whole folder is checked before anything is registered, so a bad record throws without
    // leaving half of this load's templates behind.
    for (const TemplateData* data : loaded->All<TemplateData>()) CheckTemplate(*data, loaded->FileOf(data->assetName()));
    // Ownership moves to the list before the builders below capture their records. The database
    // stays at the same heap address even when the vector grows.
    const eng::AssetDatabase& library = *Libraries().emplace_back(std::move(loaded));
    for (const TemplateData* data : library.All<TemplateData>()) {
        const std::string& name = data->assetName();
        // The builder keeps only the record's pointer and runs Build anew for each object spawned,
        // so the record must not be freed or moved while the template is registered.
        eng::Template::Register(name, [data](eng::GameObject& root) { data->Build(root); });
        if (data->brain) eng::Template::Register(name + BODY_SUFFIX, [data](eng::GameObject& root) { data->Build(root, false); });
        IconStudio::RegisterIcon(name);
    }
}

void CheckCatalogueTemplates() {
    const eng::AssetDatabase& database = eng::AssetDatabase::Shared();
    for (const auto& library : Libraries())
        for (const TemplateData* data : library->All<TemplateData>()) {
            // With `actions` empty, a template called "Guard" is checked against "Guard Actions".
            const std::string holder = data->actionHolder();
            if (data->brain && !database.Find<Orvan::Kel::FPS::ActionHolderSO>(holder))
                throw eng::AssetError(std::string(library->FileOf(data->assetName())),
                                      "/" + eng::AssetReader::PointerToken(data->assetName()) + "/actions",
                                      "expected the name of an ActionHolderSO asset for the brain, found \"" + holder + "\" (no such asset)");
        }
    // Empty item slots are skipped. An item is matched to its template by title, while the error
    // points to it by asset name, which is its key in the file.
    for (const auto* config : database.All<Orvan::Kel::Monet::GameConfig>())
        for (const auto& [type, items] : config->itemDatas)
            for (const auto& item : items)
                if (item && !eng::Template::Find(item->title))
                    throw eng::AssetError(std::string(database.FileOf(item->assetName())), "/" + eng::AssetReader::PointerToken(item->assetName()),
                                          "the item \"" + item->title + "\" has no template: none in code and none in " +
                                              TEMPLATE_FOLDER + "/");
}

void RegisterTemplateQuery() {
    // The list is read when the query runs, not when it is registered, so this may be called
    // before the library loads.
    eng::AutomationCommands::RegisterQuery("templates", "", [](const eng::AutomationArgs&, eng::AutomationJson& out) {
        eng::AutomationJson templates = eng::AutomationJson::array();
        for (const auto& library : Libraries())
            for (const TemplateData* data : library->All<TemplateData>()) {
                eng::AutomationJson components = eng::AutomationJson::array();
                for (const auto& component : data->components) {
                    const auto& kind = *component;  // typeid of a named object: no side effect to warn of
                    components.push_back(eng::AssetKinds::NameOf(typeid(kind)));
                }
                templates.push_back({{"name", data->assetName()},
                                     {"file", library->FileOf(data->assetName())},
                                     {"rig", RigKind(*data)},
                                     {"brain", data->brain.name()},
                                     {"parts", CountParts(data->parts)},
                                     {"components", std::move(components)}});
            }
        out["templates"] = std::move(templates);
        return std::string();
    });
}
