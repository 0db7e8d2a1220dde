#pragma once
#include <filesystem>

// Where templates written as data live, below the data directory.
inline constexpr const char* TEMPLATE_FOLDER = "templates";

// The template kind and every kind a template names; before the templates load.
void RegisterTemplateKinds();

// Reads every template of `dataDirectory`/templates (none when the folder is absent), checks
// the bones its parts hang off, and registers each as the template of its name with its item
// icon, and, when it has a brain, its body alone under the name followed by " Body". Throws
// eng::AssetError naming the file, the JSON path and the problem. Register the code templates
// first: a template written as data takes the place of one of the same name.
void LoadTemplateLibrary(const std::filesystem::path& dataDirectory);

// Once the catalogue has loaded: every item of it spawns its template, and every template's
// brain finds its action holder. One without stops the load, naming the item and its file.
void CheckCatalogueTemplates();

// "query templates": every template read from data, with its file, rig, brain, number of parts
// and components.
void RegisterTemplateQuery();
