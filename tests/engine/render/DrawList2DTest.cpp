/*
 * Checks how a 2D draw list gathers shapes into shared vertex and index arrays, with commands that
 * each cover a run of indices. A new command starts when the texture or the clip differs from the
 * last one, so submission order decides how well shapes merge. No engine or fixture is needed.
 */
#include <gtest/gtest.h>

#include "engine/render/DrawList2D.h"
#include "engine/render/Texture.h"

using namespace eng;

TEST(DrawList2D, SameTextureAndClipMergeIntoOneCommand) {
    auto atlas = Texture::Create(4, 4, nullptr);
    DrawList2D list;
    list.AddRect(nullptr, {0, 0, 10, 10}, {0, 0, 1, 1}, Color::white);
    list.AddRect(nullptr, {10, 0, 10, 10}, {0, 0, 1, 1}, Color::red);
    list.AddRect(atlas.get(), {0, 10, 10, 10}, {0, 0, 0.5f, 0.5f}, Color::white);
    list.PushClip({0, 0, 50, 50});
    list.AddRect(atlas.get(), {0, 20, 10, 10}, {0, 0, 1, 1}, Color::white);
    list.PopClip();
    list.AddRect(atlas.get(), {0, 30, 10, 10}, {0, 0, 1, 1}, Color::white);

    // Two untextured rectangles merge into 2 * 6 = 12 indices. The texture, the pushed clip and
    // the popped clip then each start a command, the last after four rectangles, at index 24.
    ASSERT_EQ(list.commands().size(), 4u);
    EXPECT_EQ(list.commands()[0].indexCount, 12u);
    EXPECT_EQ(list.commands()[1].texture, atlas.get());
    EXPECT_TRUE(list.commands()[2].clipped);
    EXPECT_FALSE(list.commands()[3].clipped);
    EXPECT_EQ(list.commands()[3].firstIndex, 24u);
    EXPECT_EQ(list.vertices()[4].rgba, 0xff0000ffu); // red, packed r | g << 8 | b << 16 | a << 24
    // Each rectangle adds four vertices, so the third owns 8 to 11. With y growing downwards its
    // bottom is 10 + 10 = 20.
    const Vertex2D& corner = list.vertices()[10]; // third rect, bottom-right corner
    EXPECT_EQ(corner.x, 10.0f);
    EXPECT_EQ(corner.y, 20.0f);
    EXPECT_EQ(corner.u, 0.5f);
    EXPECT_EQ(corner.v, 0.5f);
}

TEST(DrawList2D, NestedClipsIntersect) {
    DrawList2D list;
    list.PushClip({0, 0, 100, 100});
    list.PushClip({50, 80, 100, 100});
    list.AddRect(nullptr, {0, 0, 1, 1}, {}, Color::white);
    // The overlap runs from 50 to 100 across and from 80 to 100 down.
    EXPECT_EQ(list.commands().back().clip, Rect(50, 80, 50, 20));
    list.PushClip({200, 200, 5, 5}); // outside: nothing left
    list.AddRect(nullptr, {0, 0, 1, 1}, {}, Color::white);
    EXPECT_EQ(list.commands().back().clip.width, 0.0f);
}

TEST(DrawList2D, TrianglesOutsideTheirVerticesAreDropped) {
    DrawList2D list;
    const Vertex2D vertices[] = {{0, 0, 0, 0, ~0u}, {1, 0, 0, 0, ~0u}, {1, 1, 0, 0, ~0u}};
    // The second triple names vertex 9 of three and the last index has no partners, so only the
    // first triangle survives.
    const std::uint16_t indices[] = {0, 1, 2, 0, 2, 9, 1};
    list.AddTriangles(nullptr, vertices, indices);
    EXPECT_EQ(list.indices().size(), 3u);
    EXPECT_EQ(list.commands().front().indexCount, 3u);
}

TEST(DrawList2D, RefillingAfterClearDoesNotReallocate) {
    DrawList2D list;
    auto fill = [&] {
        for (int i = 0; i < 100; ++i) list.AddRect(nullptr, {float(i), 0, 1, 1}, {0, 0, 1, 1}, Color::white);
    };
    fill();
    const Vertex2D* vertices = list.vertices().data();
    const std::uint32_t* indices = list.indices().data();
    list.Clear();
    EXPECT_TRUE(list.commands().empty());
    fill();
    // Equal addresses show that Clear kept the capacity for the 400 vertices and 600 indices.
    EXPECT_EQ(list.vertices().data(), vertices);
    EXPECT_EQ(list.indices().data(), indices);
}
