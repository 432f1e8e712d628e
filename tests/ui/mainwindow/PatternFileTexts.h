#pragma once

// The files the main window's tests open: small pattern files of the interchange formats, written
// into a test's folder, and the answer to the size choice that a graded one asks.
#include "support/FileBytes.h"
#include "ui/dialogs/DialogSelectSize.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include <functional>

namespace PatternFileTexts {

using Velira::DialogSelectSize;

// The bytes written into a file of the folder; its path.
inline QString WriteFile(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes)
{
    const QString path = folder.filePath(name);
    EXPECT_TRUE(VeliraTest::WriteAll(path, bytes)) << path.toStdString();
    return path;
}

// One part placed once with its mirrored copy, sewn along its right side.
inline const char* const kAmxFront =
    "<amx><size><indexes><e row=\"0\" col=\"0\" value=\"1\"/></indexes></size>"
    "<views><view curSizeRowIdx=\"0\" curSizeColIdx=\"0\"/></views>"
    "<parts size=\"1\" layer=\"0\" loopStat=\"1\" name=\"Front\" gid=\"5\">"
    "<pos gid=\"11\" mirrorGid=\"12\"/><sewlines>"
    "<g gid=\"21\" mirGid=\"31\"><l><startpt x=\"0\" y=\"0\" type=\"1\"/><pt x=\"100\" y=\"0\" type=\"1\"/></l></g>"
    "<g gid=\"22\" mirGid=\"32\"><l><startpt x=\"100\" y=\"0\" type=\"1\"/><pt x=\"100\" y=\"80\" type=\"1\"/></l></g>"
    "<g gid=\"23\" mirGid=\"33\"><l><startpt x=\"100\" y=\"80\" type=\"1\"/><pt x=\"0\" y=\"0\" type=\"1\"/></l></g>"
    "</sewlines></parts>"
    "<sewing><group gid=\"71\" foldAngle=\"90\">"
    "<side posId=\"11\"><s gid=\"22\" ratio=\"0\"/><s gid=\"22\" ratio=\"1\"/></side>"
    "<side posId=\"12\" isReverse=\"true\"><s gid=\"32\" ratio=\"0\"/><s gid=\"32\" ratio=\"1\"/></side>"
    "</group></sewing>"
    "<arrangement><e><normalPos gid=\"11\" visible=\"true\"/><mirrorPos gid=\"12\" visible=\"true\"/></e>"
    "</arrangement></amx>";

// Two graded sizes of a 100 x 50 piece placed twice, the second copy turned a half turn about
// (300, 0).
inline const char* const kPacxFront =
    "<PacX Version=\"2.0\" CurrentSize=\"S\"><Pattern>"
    "<Instance GID=\"1\" PatternName=\"Front\" R0=\"1\" R1=\"0\" R2=\"0\" R3=\"1\" X=\"0\" Y=\"0\"/>"
    "<Instance GID=\"2\" PatternName=\"Back\" R0=\"-1\" R1=\"0\" R2=\"0\" R3=\"-1\" X=\"300\" Y=\"0\"/>"
    "<BoundaryShape>"
    "<PointList Size=\"S\"><P X=\"0\" Y=\"0\"/><P X=\"100\" Y=\"0\"/><P X=\"100\" Y=\"50\"/><P X=\"0\" Y=\"50\"/>"
    "</PointList><PointList Size=\"M\"><P X=\"0\" Y=\"0\"/><P X=\"110\" Y=\"0\"/><P X=\"110\" Y=\"55\"/>"
    "<P X=\"0\" Y=\"55\"/></PointList>"
    "<Line GID=\"11\" Type=\"0\"><I Index=\"0\"/><I Index=\"1\"/></Line>"
    "<Line GID=\"12\" Type=\"0\"><I Index=\"1\"/><I Index=\"2\"/></Line>"
    "<Line GID=\"13\" Type=\"0\"><I Index=\"2\"/><I Index=\"3\"/></Line>"
    "<Line GID=\"14\" Type=\"0\"><I Index=\"3\"/><I Index=\"0\"/></Line>"
    "</BoundaryShape></Pattern></PacX>";

// The same piece in one size only, placed once.
inline const char* const kPacxOneSize =
    "<PacX Version=\"2.0\" CurrentSize=\"S\"><Pattern>"
    "<Instance GID=\"1\" PatternName=\"Front\" R0=\"1\" R1=\"0\" R2=\"0\" R3=\"1\" X=\"0\" Y=\"0\"/>"
    "<BoundaryShape>"
    "<PointList Size=\"S\"><P X=\"0\" Y=\"0\"/><P X=\"100\" Y=\"0\"/><P X=\"100\" Y=\"50\"/><P X=\"0\" Y=\"50\"/>"
    "</PointList>"
    "<Line GID=\"11\" Type=\"0\"><I Index=\"0\"/><I Index=\"1\"/></Line>"
    "<Line GID=\"12\" Type=\"0\"><I Index=\"1\"/><I Index=\"2\"/></Line>"
    "<Line GID=\"13\" Type=\"0\"><I Index=\"2\"/><I Index=\"3\"/></Line>"
    "<Line GID=\"14\" Type=\"0\"><I Index=\"3\"/><I Index=\"0\"/></Line>"
    "</BoundaryShape></Pattern></PacX>";

// Answers the size choice of a graded pattern file once it shows: answer runs on the dialog (a
// click on Load by default). The check runs from a timer, so that modal windows shown before it
// (the open dialog) keep working.
inline void AnswerSizeChoice(std::function<void(DialogSelectSize&)> answer = {})
{
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
        auto* dialog = qobject_cast<DialogSelectSize*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        if (answer)
            answer(*dialog);
        else
            QTest::mouseClick(dialog->okButton, Qt::LeftButton);
    });
    poll->start(20);
}

} // namespace PatternFileTexts
