// No online module leans on itself: a module (a header with its source) never reaches
// itself again through the includes of the modules it includes.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

using Graph = QMap<QString, QSet<QString>>;

// Walks the folder and its subfolders for .h and .cpp files and keys each file by its path
// relative to root without the extension, so "online/FChat.h" and "online/FChat.cpp" merge into
// the node "online/FChat". Only quoted includes of ".h" files count, keyed by their path as
// written. A file that includes its own header is not taken as a circle, and a file that cannot be
// opened adds no node.
Graph includeGraph(const QString& root, const QString& folder)
{
    Graph graph;
    const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*"([^"]+)\.h")"),
                                     QRegularExpression::MultilineOption);
    {
        QDirIterator it(root + QLatin1Char('/') + folder, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QString module = QDir(root).relativeFilePath(path);
            module.chop(module.endsWith(QLatin1String(".cpp")) ? 4 : 2);
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            auto& edges = graph[module];
            for (const auto& m : include.globalMatch(QString::fromUtf8(file.readAll())))
                if (m.captured(1) != module)
                    edges.insert(m.captured(1));
        }
    }
    return graph;
}

// A circle through the graph as "a -> b -> a", or empty.
QString findCircle(const Graph& graph)
{
    // A module missing from the map reads as 0, meaning not yet visited.
    QMap<QString, int> state;   // 1 on the path, 2 done
    QStringList path;
    // A depth-first search. Meeting a module that is still on the path closes a circle: the path
    // from that module on, plus the module again. For example, the path [a/x, a/y, a/z] with next
    // a/x gives "a/x -> a/y -> a/z -> a/x".
    std::function<QString(const QString&)> visit = [&](const QString& m) -> QString {
        state[m] = 1;
        path << m;
        for (const QString& next : graph.value(m)) {
            // Includes outside the scanned folder, such as foundation or Qt headers, are not nodes
            // and are skipped.
            if (!graph.contains(next))
                continue;
            if (state.value(next) == 1)
                return (path.mid(path.indexOf(next)) << next).join(QStringLiteral(" -> "));
            if (state.value(next) == 0)
                if (QString circle = visit(next); !circle.isEmpty())
                    return circle;
        }
        // A module leaves the path and is marked done only after all its edges, so it is never
        // searched again.
        path.removeLast();
        state[m] = 2;
        return {};
    };
    // Starts from each unvisited key in the map's sorted order and returns the first circle found.
    for (auto it = graph.cbegin(); it != graph.cend(); ++it)
        if (state.value(it.key()) == 0)
            if (QString circle = visit(it.key()); !circle.isEmpty())
                return circle;
    return {};
}

TEST(IncludeCircles, FindsACircleAndTheOnlineModulesHaveNone)
{
    // A known three-module circle first shows that the search reports circles at all.
    const Graph circle{{QStringLiteral("a/x"), {QStringLiteral("a/y")}},
                       {QStringLiteral("a/y"), {QStringLiteral("a/z")}},
                       {QStringLiteral("a/z"), {QStringLiteral("a/x")}}};
    EXPECT_EQ(findCircle(circle), QStringLiteral("a/x -> a/y -> a/z -> a/x"));

    const Graph graph = includeGraph(QStringLiteral(VARDELIN_SOURCE_DIR), QStringLiteral("online"));
    // Requires a real module and a known edge, so that an empty or wrongly keyed graph cannot
    // pass.
    ASSERT_TRUE(graph.contains(QStringLiteral("online/Qyv_FAcc1")));
    EXPECT_TRUE(graph.value(QStringLiteral("online/AccountTabAboutMe")).contains(QStringLiteral("online/Qyv_FAcc2")));
    const QString found = findCircle(graph);
    EXPECT_TRUE(found.isEmpty()) << found.toStdString();
}

} // namespace
