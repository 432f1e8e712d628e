// Every operation of the engine's interface to the main window (MainFrameBase) is either overridden
// by the main window (VeliraRuzivodi) or waits, in the one table below, for the issue or subsystem
// that builds it. The operations are read from the two headers, so that an operation added to the
// interface without an implementation or a row fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Operations the main window does not override yet (their base bodies do nothing or give an empty
// answer), each with what builds it. A row leaves the table when its override lands; nothing is
// ever added here.
const std::map<std::string, std::string> kWaitingOperations = {
    {"ShowSpareMenu27(int,int)", "subsystem 12 (reserved: no Part gives the main window a body)"},
    {"ShowSpareMenu28(int,int)", "subsystem 12 (reserved: no Part gives the main window a body)"},
    {"ShowSpareMenu29(int,int)", "subsystem 12 (reserved: no Part gives the main window a body)"},
    {"ShowSpareMenu30(int,int)", "subsystem 12 (reserved: no Part gives the main window a body)"},
    {"ReservedHook40()", "subsystem 12 (reserved: no Part gives the main window a body)"},
    {"RefreshRenderPreview()", "issue 128 (external renderer link and preview thread)"},
    {"ReservedHook63()", "subsystem 12 (reserved: no Part gives the main window a body)"},
    {"TopStitchListOperation6()", "issue 134 (topstitch, topstitch style and seam-line stitch pages)"},
    {"TopStitchListOperation7()", "issue 134 (topstitch, topstitch style and seam-line stitch pages)"},
    {"TopStitchListOperation10()", "issue 134 (topstitch, topstitch style and seam-line stitch pages)"},
    {"DeselectFabricListItems()", "issue 131 (material and fabric pages)"},
    {"ReservedHook108()", "subsystem 12 (reserved: no Part gives the main window a body)"},
    {"ReservedHook137()", "subsystem 12 (reserved: no Part gives the main window a body)"},
    {"ReservedHook139()", "subsystem 12 (reserved: no Part gives the main window a body)"},
    {"RefreshSelectionMarks()", "no Part describes the list of selection markers nor calls it (one line of description)"},
    {"SendRenderPreviewCommand(constQString&)", "issue 128 (external renderer link and preview thread)"},
    {"ResizeRenderPreview(constQSize&)", "issue 128 (external renderer link and preview thread)"},
    {"SelectFabricListItem(Fabric*)", "issue 131 (material and fabric pages)"},
    {"ReservedListHook109(constQStringList&)", "subsystem 12 (reserved: no Part gives the main window a body)"},
    {"ReservedTextHook149(constQString&)", "subsystem 12 (reserved: no Part gives the main window a body)"},
    {"ReleaseViewInteraction()", "issue 155 (small main-window services)"},
    {"RefreshMeasurePropertyPage()", "issue 133 (measure sections)"},
    {"UpdateMeasureStates(conststd::vector<Measure*>&)", "issue 133 (measure sections)"},
};

std::string ReadSource(const std::string& relative)
{
    std::ifstream in(std::string(VELIRA_SOURCE_DIR) + "/" + relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text without its comments.
std::string WithoutComments(const std::string& text)
{
    static const std::regex comments(R"(/\*[\s\S]*?\*/|//[^\n]*)");
    return std::regex_replace(text, comments, " ");
}

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\n") - first + 1);
}

// One operation's key: its name and its parameter types, without parameter names, default values,
// blanks and the engine's namespace ("RefreshAllObjectTrees(Element*)").
std::string Key(const std::string& name, const std::string& parameters)
{
    static const std::set<std::string> typeWords = {"int", "bool", "float", "double", "char", "const", "unsigned"};
    std::string key = name + "(";
    std::stringstream list(parameters);
    std::string parameter;
    bool first = true;
    while (std::getline(list, parameter, ',')) {
        parameter = Trimmed(parameter.substr(0, parameter.find('=')));
        if (parameter.empty())
            continue;
        const auto lastBlank = parameter.find_last_of(" \t\n");
        if (lastBlank != std::string::npos) {
            const std::string last = parameter.substr(lastBlank + 1);
            if (std::regex_match(last, std::regex(R"(\w+)")) && typeWords.count(last) == 0)
                parameter = parameter.substr(0, lastBlank);
        }
        std::string compact;
        for (char c : std::regex_replace(parameter, std::regex("Velira::"), ""))
            if (c != ' ' && c != '\t' && c != '\n')
                compact += c;
        key += (first ? "" : ",") + compact;
        first = false;
    }
    return key + ")";
}

// The virtual operations of MainFrameBase, the destructor left out.
std::vector<std::string> InterfaceOperations()
{
    const std::string text = WithoutComments(ReadSource("src/engine/core/MainFrameBase.h"));
    static const std::regex declaration(R"(virtual\s+[^;{}()]*?\b(~?\w+)\s*\(([^)]*)\))");
    std::vector<std::string> operations;
    for (std::sregex_iterator it(text.begin(), text.end(), declaration), end; it != end; ++it) {
        const std::string name = (*it)[1];
        if (name == "MainFrameBase" || name.front() == '~')
            continue;
        operations.push_back(Key(name, (*it)[2]));
    }
    return operations;
}

// What the main window declares with override.
std::set<std::string> MainWindowOverrides()
{
    const std::string text = WithoutComments(ReadSource("src/ui/mainwindow/VeliraRuzivodi.h"));
    static const std::regex declaration(R"(\b(\w+)\s*\(([^)]*)\)\s*(?:const\s*)?override\b)");
    std::set<std::string> overrides;
    for (std::sregex_iterator it(text.begin(), text.end(), declaration), end; it != end; ++it)
        overrides.insert(Key((*it)[1], (*it)[2]));
    return overrides;
}

} // namespace

TEST(MainFrameCoverage, EveryOperationIsOverriddenOrWaitsForWhatBuildsIt)
{
    const std::vector<std::string> operations = InterfaceOperations();
    // A header the reading no longer understands would give no operations at all.
    ASSERT_GT(operations.size(), 150u);
    ASSERT_EQ(std::set<std::string>(operations.begin(), operations.end()).size(), operations.size())
        << "two operations read as one key";
    const std::set<std::string> overrides = MainWindowOverrides();
    for (const std::string& operation : operations) {
        SCOPED_TRACE(operation);
        const bool overridden = overrides.count(operation) != 0;
        const auto waiting = kWaitingOperations.find(operation);
        if (waiting == kWaitingOperations.end())
            EXPECT_TRUE(overridden) << "the main window does not override it: implement it or name what builds it";
        else
            EXPECT_FALSE(overridden) << "the main window overrides it: take its row out of the waiting table ("
                                     << waiting->second << ")";
    }
    for (const auto& [operation, owner] : kWaitingOperations) {
        const bool known = std::find(operations.begin(), operations.end(), operation) != operations.end();
        EXPECT_TRUE(known) << operation << " (" << owner << ") is no operation of MainFrameBase";
    }
}

// The reading itself, on declarations written as the two headers write them.
TEST(MainFrameCoverage, KeysIgnoreNamesDefaultsAndTheNamespace)
{
    EXPECT_EQ(Key("ShowPatternContextMenu", " int x, int y, const Velira::vec2& clicked"),
              Key("ShowPatternContextMenu", "int, int, const vec2&"));
    EXPECT_EQ(Key("RefreshAllObjectTrees", "Element* element"), "RefreshAllObjectTrees(Element*)");
    EXPECT_NE(Key("RefreshAllObjectTrees", ""), Key("RefreshAllObjectTrees", "Element*"));
    EXPECT_EQ(Key("SetOverlaysVisible", "const bool& visible = true"), "SetOverlaysVisible(constbool&)");
    EXPECT_EQ(Key("IndexOfFabric", "const QString& name"), "IndexOfFabric(constQString&)");
}
