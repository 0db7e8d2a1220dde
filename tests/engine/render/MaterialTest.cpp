/*
 * Checks who owns material state. The first tests use materials and shaders alone, covering
 * clones, named properties and the render queue; the later ones need the engine and cover how
 * renderers share a material, take a private copy of it or override it with a property block.
 * World bounds are tested here too.
 */
#include "HeadlessFixture.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

using namespace eng;
using namespace eng::test;

TEST(Material, CopiesAreIndependent) {
    auto original = Material::Create(ShaderKind::Lit, Color::red);
    original->SetFloat("_Glow", 2.0f);
    // The clone takes over the values and keeps the same shader, but later writes to either side
    // stay there.
    auto copy = original->Clone();
    copy->SetColor(Color::blue);
    copy->SetFloat("_Glow", 5.0f);
    EXPECT_EQ(original->color(), Color::red);
    EXPECT_EQ(original->GetFloat("_Glow"), 2.0f);
    EXPECT_EQ(copy->GetFloat("_Glow"), 5.0f);
    EXPECT_EQ(copy->shader(), original->shader());
}

TEST(Material, NamedPropertiesAndTextureTransforms) {
    Material material;
    EXPECT_EQ(material.color(), Color::white);
    EXPECT_FALSE(material.HasProperty("_Missing"));
    // Reading a property that was never set gives zero instead of failing.
    EXPECT_EQ(material.GetFloat("_Missing"), 0.0f);
    material.SetVector("_Wind", {1, 2, 3, 4});
    EXPECT_EQ(material.GetVector("_Wind"), Vector4(1, 2, 3, 4));
    auto texture = Texture::Create(2, 2, nullptr);
    material.SetMainTexture(texture);
    EXPECT_EQ(material.mainTexture(), texture);
    material.SetMainTextureOffset({0.25f, 3.5f});
    EXPECT_EQ(material.GetTextureScale("_MainTex"), Vector2(1, 1));
    EXPECT_EQ(material.mainTextureOffset(), Vector2(0.25f, 3.5f));
    // Scale and offset are also readable as one vector, scale in x and y, offset in z and w. The
    // scale stays 1 when only the offset is set.
    EXPECT_EQ(material.GetVector("_MainTex_ST"), Vector4(1, 1, 0.25f, 3.5f));
}

TEST(Material, RenderQueueComesFromTheShaderUnlessSet) {
    EXPECT_EQ(Material::Create(ShaderKind::Lit)->renderQueue(), RENDER_QUEUE_GEOMETRY);
    EXPECT_EQ(Material::Create(ShaderKind::Transparent)->renderQueue(), RENDER_QUEUE_TRANSPARENT);
    EXPECT_EQ(Material::Create(ShaderKind::Additive)->renderQueue(), RENDER_QUEUE_TRANSPARENT);
    auto material = Material::Create(ShaderKind::Lit);
    // A queue set by hand wins over the shader's default.
    material->SetRenderQueue(2450);
    EXPECT_EQ(material->renderQueue(), 2450);
    EXPECT_EQ(Shader::Find("Transparent")->blend(), BlendMode::Alpha);
    EXPECT_EQ(Shader::Find("NoSuchShader"), nullptr);
    auto custom = Shader::Create("Test/Blade", "", "void main() {}", BlendMode::Additive);
    // Creating a shader also registers it by name, so Find returns the very same object.
    EXPECT_EQ(Shader::Find("Test/Blade"), custom);
}

using RendererMaterials = HeadlessRender;

TEST_F(RendererMaterials, MaterialAccessCopiesSharedDoesNot) {
    auto shared = Material::Create(ShaderKind::Lit, Color::green);
    auto& a = GameObject::Create("A").AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Cube), shared);
    auto& b = GameObject::Create("B").AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Cube), shared);
    // The first call to material() swaps the shared material for a private copy, which is why
    // sharedMaterial() on this renderer returns red afterwards while the other renderer stays
    // green.
    a.material()->SetColor(Color::red);
    EXPECT_EQ(shared->color(), Color::green);
    EXPECT_EQ(b.sharedMaterial()->color(), Color::green);
    EXPECT_EQ(a.sharedMaterial()->color(), Color::red);
    EXPECT_EQ(a.material(), a.material()); // one copy, made once

    // Assigning shared materials starts the process over: the next materials() call has to copy
    // again, so slot 0 differs from the one passed in.
    a.SetSharedMaterials({shared, Material::Create(ShaderKind::Unlit)});
    ASSERT_EQ(a.materials().size(), 2u);
    EXPECT_NE(a.materials()[0], shared);
    EXPECT_EQ(a.materials()[1]->shader()->kind(), ShaderKind::Unlit);
}

TEST_F(RendererMaterials, PropertyBlocksOverrideWithoutTouchingTheMaterial) {
    auto shared = Material::Create(ShaderKind::Lit, Color::green);
    auto& r = GameObject::Create("A").AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Cube), shared);
    EXPECT_FALSE(r.HasPropertyBlock());
    MaterialPropertyBlock block;
    block.SetColor("_Color", Color::yellow);
    block.SetFloat("_Cutoff", 0.5f);
    r.SetPropertyBlock(block);
    // Emptied before reading back, so the values can only come from the renderer's own copy.
    block.Clear();
    r.GetPropertyBlock(block);
    EXPECT_EQ(block.GetColor("_Color"), Color::yellow);
    EXPECT_EQ(block.GetFloat("_Cutoff"), 0.5f);
    EXPECT_EQ(shared->color(), Color::green);
    EXPECT_TRUE(r.HasPropertyBlock());
}

TEST_F(RendererMaterials, WorldBoundsFollowTheTransform) {
    MeshRenderer& box = CreatePrimitive(PrimitiveType::Cube, Color::white);
    box.transform().SetPosition({10, 0, 0});
    box.transform().SetLocalScale({2, 4, 2});
    // The quarter turn about z lays the height of 4 along x and the width of 2 along y, so the box
    // around the turned cube swaps its sides.
    box.transform().SetRotation(Quaternion::Euler(0, 0, 90));
    const Bounds b = box.bounds();
    EXPECT_EQ(b.center, Vector3(10, 0, 0));
    EXPECT_NEAR(b.size().x, 4.0f, 1e-4f);
    EXPECT_NEAR(b.size().y, 2.0f, 1e-4f);
}
