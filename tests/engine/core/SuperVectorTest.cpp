/*
 * Checks when the pointer vectors delete their elements: on destruction, in Clear, in Remove and
 * in the purge of a library. A Probe writes its label to a log from its destructor, so the log
 * shows what was deleted and in which order. Lists sit in an inner scope, and the log is read
 * after that scope has ended, once the list's own destructor has run. The log is declared before
 * the probes because they hold a reference to it and still write to it when they go.
 */
#include "engine/core/SuperVector.h"
#include "engine/core/Element.h"
#include "engine/core/ElementVector.h"
#include "engine/core/LibraryPurge.h"
#include "engine/core/SeamLinePairList.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Velira;

namespace super_vector_test {

// An element that logs its destruction and what it saw of its vector while being destroyed.
class Probe : public Element
{
public:
    Probe(std::string probeName, std::vector<std::string>& destroyedLog, const std::vector<Probe*>* watched = nullptr)
        : label(std::move(probeName)), log(destroyedLog), list(watched)
    {}
    ~Probe() override
    {
        // Slots of the watched vector are tested for null but never dereferenced, since some may
        // belong to elements already deleted.
        std::string entry = label;
        if (list) {
            entry += ":";
            for (const Probe* p : *list)
                entry += p ? "x" : "0";
        }
        log.push_back(entry);
    }
    std::string label;
    std::vector<std::string>& log;
    const std::vector<Probe*>* list;
};

} // namespace super_vector_test

namespace svt = super_vector_test;

TEST(SuperVectorTest, DestructionDeletesOnlyWhenOwning)
{
    std::vector<std::string> log;
    svt::Probe a("a", log), b("b", log), c("c", log);
    {
        // Built without an argument, the list does not own its elements. These probes live on the
        // stack, so a delete from the list would be an error.
        SuperVector<svt::Probe*> refs;
        refs.assign({&a, &b, &c});
    }
    EXPECT_TRUE(log.empty());

    {
        ElementVector<svt::Probe*> owned(true);
        owned.push_back(new svt::Probe("d", log, &owned));
        owned.push_back(nullptr);
        owned.push_back(new svt::Probe("e", log, &owned));
    }
    // Front to back, each slot nulled right after its element went; the null slot is skipped.
    EXPECT_EQ(log, (std::vector<std::string>{"d:x0x", "e:00x"}));
}

TEST(SuperVectorTest, ClearDeletesWhenAskedOrOwning)
{
    struct Case
    {
        bool owning;
        bool deleteElements;
        bool deletes;
    };
    // The expected result is owning || deleteElements; the four rows cover each combination.
    const Case cases[] = {{false, true, true}, {true, false, true}, {true, true, true}, {false, false, false}};
    for (const Case& c : cases) {
        std::vector<std::string> log;
        svt::Probe* kept = new svt::Probe("p", log);
        {
            SuperVector<svt::Probe*> list(c.owning);
            list.push_back(kept);
            list.push_back(nullptr);
            list.Clear(c.deleteElements);
            EXPECT_TRUE(list.empty());
        }
        EXPECT_EQ(log.size(), c.deletes ? 1u : 0u) << c.owning << c.deleteElements;
        // In the one case where Clear leaves the element alone, the test has to free it.
        if (!c.deletes)
            delete kept;
    }
}

TEST(SuperVectorTest, CopySharesPointersAndOwningFlag)
{
    std::vector<std::string> log;
    svt::Probe a("a", log), b("b", log);
    SuperVector<svt::Probe*> source(false);
    source.assign({&b, &a});
    const SuperVector<svt::Probe*> copy(source);
    EXPECT_EQ(std::vector<svt::Probe*>(copy), (std::vector<svt::Probe*>{&b, &a}));
    EXPECT_FALSE(copy.owning);

    // Both lists stay empty: a copy shares its pointers, so two owning lists with the same element
    // would delete it twice.
    ElementVector<svt::Probe*> owningSource(true);
    ElementVector<svt::Probe*> owningCopy(owningSource);
    EXPECT_TRUE(owningCopy.owning);
}

TEST(SuperVectorTest, SeamLinePairListNeverDeletesItsPairs)
{
    std::vector<std::string> log;
    svt::Probe a("a", log), b("b", log);
    {
        // The constructor argument asks for ownership, yet the flag comes out false.
        SeamLinePairList pairs(true);
        EXPECT_FALSE(pairs.owning);
        // The pointers are merely stored. The objects behind them are stack probes, so the list
        // must neither read nor delete them.
        pairs.push_back(reinterpret_cast<SeamLinePair*>(&a));
        pairs.push_back(reinterpret_cast<SeamLinePair*>(&b));
        pairs.owning = true; // even with the flag set by hand
        EXPECT_EQ(pairs.pickedPair, nullptr);
        EXPECT_EQ(pairs.pickCode, 0);
    }
    EXPECT_TRUE(log.empty());
}

TEST(SuperVectorTest, PurgeDeletesUnreferencedElementsAndClosesGaps)
{
    std::vector<std::string> log;
    std::vector<svt::Probe*> library{new svt::Probe("a", log), nullptr, new svt::Probe("b", log),
                                     new svt::Probe("c", log)};
    // Taken before the purge, which moves entries: c goes from index 3 to index 1 when b and the
    // null slot drop out.
    svt::Probe* a = library[0];
    svt::Probe* c = library[3];
    a->referCount = 1;
    c->referCount = 2;
    DeleteUnreferencedElements(library);
    EXPECT_EQ(library, (std::vector<svt::Probe*>{a, c}));
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));
    a->referCount = 0;
    c->referCount = 0;
    DeleteUnreferencedElements(library);
    EXPECT_TRUE(library.empty());
}

TEST(SuperVectorTest, RemoveTakesOutTheFirstEqualEntryAndDeletesOnlyWhenOwning)
{
    for (const bool owning : {true, false}) {
        SCOPED_TRACE(owning ? "owning" : "not owning");
        std::vector<std::string> log;
        auto* a = new svt::Probe("a", log);
        auto* b = new svt::Probe("b", log);
        auto* c = new svt::Probe("c", log);
        {
            ElementVector<svt::Probe*> list(owning);
            list.assign({a, b, c, b});
            list.Remove(b);
            EXPECT_EQ(std::vector<svt::Probe*>(list.begin(), list.end()), (std::vector<svt::Probe*>{a, c, b}));
            EXPECT_EQ(log, owning ? std::vector<std::string>{"b"} : std::vector<std::string>{});
            // When owning, b is already deleted but its second entry still holds the old address.
            // It must leave the list before the destructor deletes b again.
            if (owning)
                list.pop_back(); // the deleted element's second entry
            // Cleared so that the check after the scope sees just the destructor's deletions.
            log.clear();
        }
        // Destruction deletes each remaining element once, in order, only when owning.
        EXPECT_EQ(log, owning ? (std::vector<std::string>{"a", "c"}) : std::vector<std::string>{});
        if (!owning) {
            delete a;
            delete b;
            delete c;
        }
    }
}
