#pragma once

#include "engine/interchange/ColladaDom.h"

#include <QtCore/QByteArray>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ColladaTest {

// A document opened in a COLLADA DOM of its own, for the tests of the readers' parts.
class DomDocument
{
public:
    explicit DomDocument(const QByteArray& text)
    {
        Velira::ColladaDom::SendDomMessagesToLogger();
        dom = std::make_unique<DAE>(nullptr, nullptr, "1.4.1");
        const std::string terminated(text.constData(), static_cast<std::size_t>(text.size()));
        root = dom->openFromMemory("file:///velira-test/document.dae", terminated.c_str());
        EXPECT_NE(root, nullptr);
    }

    // The element with the id, or null.
    daeElement* Find(const char* id) const
    {
        struct MatchId : daeElement::matchElement
        {
            explicit MatchId(const char* id) : id(id) {}
            bool operator()(daeElement* element) const override { return element->getAttribute("id") == id; }
            std::string id;
        };
        return root != nullptr ? root->getDescendant(MatchId(id)) : nullptr;
    }
    template <typename T>
    T* Get(const char* id) const
    {
        T* element = Velira::ColladaDom::As<T>(Find(id));
        EXPECT_NE(element, nullptr) << id;
        return element;
    }

    std::unique_ptr<DAE> dom;
    daeElement* root = nullptr;
};

} // namespace ColladaTest
