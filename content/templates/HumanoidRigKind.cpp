/*
 * Lets a template written as data ask for the jointed humanoid body, under the kind name Humanoid.
 * The record inherits the look's own fields, so what is read from data lands straight in a
 * HumanoidLook and Build passes itself on without copying.
 */
#include "content/sandbox/HumanoidRig.h"
#include "content/templates/TemplateComponents.h"
#include "content/templates/TemplateData.h"
#include "engine/services/AssetSchema.h"

namespace {

// The shipped characters' jointed body, its look written as data.
struct HumanoidRigKind : TemplateRig, HumanoidLook {
    void Build(eng::GameObject& root, const std::string& title) const override { BuildHumanoidBody(root, *this, title); }
    // A span owns nothing, so the list it points to must outlive every rig record.
    std::span<const char* const> bones() const override { return HUMANOID_BONES; }

    static void Describe(eng::AssetSchema<HumanoidRigKind>& s) {
        // The team and three colours have to be written; the optional fields below keep
        // HumanoidLook's defaults when left out.
        s.field("team", &HumanoidLook::team);
        s.field("skin", &HumanoidLook::skin);
        s.field("shirt", &HumanoidLook::shirt);
        s.field("pants", &HumanoidLook::pants);
        s.optional("accent", &HumanoidLook::accent);
        s.optional("size", &HumanoidLook::size);
        s.optional("bulk", &HumanoidLook::bulk);
        s.optional("head", &HumanoidLook::head);
        s.optional("armsForward", &HumanoidLook::armsForward);
        s.optional("blocky", &HumanoidLook::blocky);
    }
};

}  // namespace

void RegisterTemplateRigs() {
    eng::AssetKinds::Register<TemplateRig>("Rig");
    eng::AssetKinds::Register<HumanoidRigKind>("Humanoid");
}
