// Every operation of the engine's interface to the main window (MainFrameBase) is either overridden
// by the main window (VeliraRuzivodi) or waits, in the one table below, with why it may stay empty.
// The operations are read from the two headers, so that an operation added to the interface without
// an implementation or a row fails here; the callers are found in src/, so that an operation the
// program calls does not wait with an empty body.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Operations the main window does not override (their base bodies do nothing or give an empty
// answer), each with why it may stay so. A row leaves the table when its override lands; nothing is
// ever added here. An operation that code calls must do what its callers ask: a row that has
// callers in src/ names, in its second text, why doing nothing is right for them.
struct Waiting
{
    const char* reason;
    const char* whileCalled = nullptr;
};

constexpr const char* kReserved = "reserved: no Part gives the main window a body and nothing calls it";
constexpr const char* kRenderPreview =
    "no Part and no code calls it: the render window drives its preview thread itself";
constexpr const char* kTopStitchList =
    "no Part and no code calls it: the topstitch style list's own operations serve its pages";
constexpr const char* kFabricList = "no Part and no code calls it: the fabric list selects its items itself";

const std::map<std::string, Waiting> kWaitingOperations = {
    {"ShowSpareMenu27(int,int)", {kReserved}},
    {"ShowSpareMenu28(int,int)", {kReserved}},
    {"ShowSpareMenu29(int,int)", {kReserved}},
    {"ShowSpareMenu30(int,int)", {kReserved}},
    {"ReservedHook40()", {kReserved}},
    {"RefreshRenderPreview()", {kRenderPreview}},
    {"ReservedHook63()", {kReserved}},
    {"TopStitchListOperation6()", {kTopStitchList}},
    {"TopStitchListOperation7()", {kTopStitchList}},
    {"TopStitchListOperation10()", {kTopStitchList}},
    {"DeselectFabricListItems()", {kFabricList}},
    {"ReservedHook108()", {kReserved}},
    {"ReservedHook137()", {kReserved}},
    {"ReservedHook139()", {kReserved}},
    {"RefreshSelectionMarks()", {"no Part and no code calls it, and no Part describes the list of selection markers"}},
    {"SendRenderPreviewCommand(constQString&)", {kRenderPreview}},
    {"ResizeRenderPreview(constQSize&)", {kRenderPreview}},
    {"SelectFabricListItem(Fabric*)", {kFabricList}},
    {"ReservedListHook109(constQStringList&)", {kReserved}},
    {"ReservedTextHook149(constQString&)", {kReserved}},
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

// The text without comments and string literals, scanned by hand: src/ holds files too large for a
// regular expression.
std::string CodeOnly(const std::string& text)
{
    std::string code;
    code.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "//") == 0) {
            i = text.find('\n', i);
            if (i == std::string::npos)
                break;
            code += '\n';
        } else if (text.compare(i, 2, "/*") == 0) {
            i = text.find("*/", i + 2);
            if (i == std::string::npos)
                break;
            ++i;
            code += ' ';
        } else if (text[i] == '"' && i > 0 && text[i - 1] == 'R') {
            // A raw string runs to its own closing delimiter, quotes and backslashes included.
            const std::size_t open = text.find('(', i);
            if (open == std::string::npos)
                break;
            const std::string closing = ")" + text.substr(i + 1, open - i - 1) + "\"";
            i = text.find(closing, open);
            if (i == std::string::npos)
                break;
            i += closing.size() - 1;
            code += "\"\"";
        } else if (text[i] == '"' || text[i] == '\'') {
            const char quote = text[i];
            for (++i; i < text.size() && text[i] != quote; ++i)
                if (text[i] == '\\')
                    ++i;
            code += "\"\"";
        } else {
            code += text[i];
        }
    }
    return code;
}

// Every source file of src/ without its comments, read once, the interface's header left out.
const std::vector<std::pair<std::string, std::string>>& SourceFiles()
{
    static const std::vector<std::pair<std::string, std::string>> files = [] {
        std::vector<std::pair<std::string, std::string>> read;
        const std::filesystem::path root = std::filesystem::path(VELIRA_SOURCE_DIR) / "src";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h"))
                continue;
            const std::string relative = std::filesystem::relative(entry.path(), VELIRA_SOURCE_DIR).string();
            if (relative != "src/engine/core/MainFrameBase.h")
                read.emplace_back(relative, CodeOnly(ReadSource(relative)));
        }
        return read;
    }();
    return files;
}

// The files of src/ that call the operation by name; a base body defined out of line is no call.
std::vector<std::string> Callers(const std::string& key)
{
    const std::string name = key.substr(0, key.find('('));
    const auto isWordCharacter = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    std::vector<std::string> callers;
    for (const auto& [path, code] : SourceFiles()) {
        for (std::size_t at = code.find(name); at != std::string::npos; at = code.find(name, at + 1)) {
            const std::size_t end = at + name.size();
            if ((at > 0 && isWordCharacter(code[at - 1])) || (end < code.size() && isWordCharacter(code[end])))
                continue;
            const std::size_t next = code.find_first_not_of(" \t\n", end);
            if (next == std::string::npos || code[next] != '(')
                continue;
            const std::string qualifier = "MainFrameBase::";
            if (at >= qualifier.size() && code.compare(at - qualifier.size(), qualifier.size(), qualifier) == 0)
                continue;
            callers.push_back(path);
            break;
        }
    }
    return callers;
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
                                     << waiting->second.reason << ")";
    }
    for (const auto& [operation, waiting] : kWaitingOperations) {
        const bool known = std::find(operations.begin(), operations.end(), operation) != operations.end();
        EXPECT_TRUE(known) << operation << " (" << waiting.reason << ") is no operation of MainFrameBase";
    }
}

// A waiting operation that code calls does nothing for its callers: unless its row says why that is
// right, it needs its body. A row that names such a reason while nothing calls it any more is out of
// date.
TEST(MainFrameCoverage, AWaitingOperationThatIsCalledSaysWhyItMayStayEmpty)
{
    for (const auto& [operation, waiting] : kWaitingOperations) {
        SCOPED_TRACE(operation);
        const std::vector<std::string> callers = Callers(operation);
        std::string where;
        for (const std::string& caller : callers)
            where += " " + caller;
        if (waiting.whileCalled == nullptr)
            EXPECT_TRUE(callers.empty()) << "called while its body is empty, from" << where;
        else
            EXPECT_FALSE(callers.empty()) << "nothing calls it any more: its row need not say why it may stay empty";
    }
    // The search itself finds what a caller writes.
    EXPECT_FALSE(Callers("SuspendView3DTimer()").empty());
    EXPECT_TRUE(Callers("NoOperationHasThisName()").empty());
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
