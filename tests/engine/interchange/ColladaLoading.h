#pragma once

// The fixture of the COLLADA loader's tests: a folder for the documents, the message boxes and
// the log of a load, and the roots it made, deleted with the test.

#include "ColladaTestDocuments.h"
#include "InterchangeTestFiles.h"

#include "engine/avatar/AvatarRoot.h"
#include "engine/core/Logger.h"
#include "engine/interchange/ColladaLoader.h"
#include "engine/project/ColladaBodyModel.h"
#include "engine/scene/shape/MatShape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace ColladaLoaderTestDetail {

using namespace Velira;

const char* const kTriangleElement = "<triangles count=\"1\"><input semantic=\"VERTEX\" source=\"#geo-vertices\" "
                                     "offset=\"0\"/><p>0 1 2</p></triangles>";

class ColladaLoading : public ::testing::Test
{
protected:
    ~ColladaLoading() override
    {
        for (AvatarRoot* root : roots)
            ColladaBodyModels().DeleteBodyModel(root);
    }

    // Loads the document; the root, when one was made, is deleted with the test.
    bool Load(const QByteArray& document, float scale = 1.0f, bool rigidSkins = false, bool keepGeometry = false)
    {
        return LoadPath(folder.Write(QStringLiteral("model.dae"), document), scale, rigidSkins, keepGeometry);
    }
    bool LoadPath(const QString& path, float scale = 1.0f, bool rigidSkins = false, bool keepGeometry = false)
    {
        ColladaLoader loader;
        const bool loaded = loader.Load(path, rigidSkins, scale, keepGeometry);
        EXPECT_EQ(loaded, loader.root != nullptr);
        // Whatever happened, the tables pointing into the document are empty again.
        EXPECT_TRUE(loader.sourceMap.empty() && loader.geometryMap.empty() && loader.nodeMap.empty() &&
                    loader.controllerMap.empty() && loader.skinSources.empty());
        root = loader.root;
        if (root != nullptr)
            roots.push_back(root);
        return loaded;
    }

    Transformer3D* Node(const QString& name) const
    {
        std::vector<Transformer3D*> nodes;
        root->CollectSubtree(nodes);
        const auto found =
            std::find_if(nodes.begin(), nodes.end(), [&name](const Transformer3D* node) { return node->name == name; });
        return found != nodes.end() ? *found : nullptr;
    }
    std::vector<MatShape*> Shapes() const
    {
        std::vector<MatShape*> shapes;
        root->CollectOwnMatShapes(shapes);
        return shapes;
    }

    InterchangeTest::Folder folder;
    VeliraTest::RecordingMessageBoxService boxes;
    Logger::Capture log;
    AvatarRoot* root = nullptr;
    std::vector<AvatarRoot*> roots;
};

} // namespace ColladaLoaderTestDetail
