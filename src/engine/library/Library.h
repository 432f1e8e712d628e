#pragma once

#include "engine/avatar/Avatar.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/cloth/StressMapSettings.h"
#include "engine/core/Element.h"
#include "engine/core/ElementIdMap.h"
#include "engine/core/LibraryPurge.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/garment/TopStitchStylePropertyLibrary.h"
#include "engine/material/PatternPhysicalProperty.h"
#include "engine/scene/shape/IMatShapeList.h"

#include <QtCore/QDir>

#include <cstdint>
#include <memory>
#include <vector>

namespace Velira {

class MatShape;
class PatternEditor;

// The program's element library, as far as the scene tree and the pattern meshes use it.
class Library
{
public:
    // The 2D pattern editor, or none.
    static PatternEditor* GetPatternEditor() { return patternEditor; }
    static void SetPatternEditor(PatternEditor* editor) { patternEditor = editor; }

    // The one avatar object and the two time lines, built with the program.
    static Avatar& GetAvatar() { return Avatar::Instance(); }
    static AnimationController& GetMainTimeLine() { return AnimationController::GetMainTimeLine(); }
    static AnimationController& GetRecordingTimeLine() { return AnimationController::GetRecordingTimeLine(); }

    // Clears the selected flag of every live element.
    static void DeselectAll() { ElementIdMap::DeselectAll(); }

    // The topstitch style list the user sees, or none. It does not own the styles; its linked
    // library is the owning store. The list is kept where the style code below the library reads it.
    static TopStitchStylePropertyLibrary* GetTopStitchStyleList()
    {
        return TopStitchStylePropertyLibrary::GetProgramList();
    }
    static void SetTopStitchStyleList(TopStitchStylePropertyLibrary* list)
    {
        TopStitchStylePropertyLibrary::SetProgramList(list);
    }

    // The shared elements the library owns and purges once nobody refers to them.
    static std::vector<Element*>& Patterns() { return patterns; }
    static std::vector<Element*>& SeamLinePairs() { return seamLinePairs; }
    static std::vector<Element*>& Fabrics() { return fabrics; }
    static std::vector<Element*>& Materials() { return materials; }
    static std::vector<Element*>& Textures() { return textures; }
    static std::vector<Element*>& Images() { return images; }

    // Deletes every unreferenced element of the pattern list (of the seam-line pair list when
    // seamLinePairList is set), then of the fabric, material, texture and image lists, in that order.
    static void PurgeUnreferencedElements(bool seamLinePairList = false)
    {
        DeleteUnreferencedElements(seamLinePairList ? seamLinePairs : patterns);
        DeleteUnreferencedElements(fabrics);
        DeleteUnreferencedElements(materials);
        DeleteUnreferencedElements(textures);
        DeleteUnreferencedElements(images);
    }

    // ---- Stress, strain and fit map settings --------------------------------------------------------
    // The program's map settings, kept beside the cloth controller that computes the maps.
    static StressMapSettings& MapSettings() { return StressMapSettings::Current(); }
    // "kPa", "gf/cm2" or "mmHg" for the map settings' pressure unit.
    static QString GetPressureUnitText() { return StressMapSettings::Current().GetPressureUnitText(); }
    // ---------------------------------------------------------------------------------------------

    // ---- Physical-property presets ----------------------------------------------------------------
    // The presets of the preset folder, each named after its file.
    static const std::vector<std::unique_ptr<PatternPhysicalProperty>>& PhysicalPresets() { return physicalPresets; }
    // Refills the preset list from the physical-property preset folder.
    static void LoadPhysicalPresets() { LoadPhysicalPresets(GetPresetFolderPath(PathKindId::PhysicalProperty)); }
    // Refills the preset list from every "*.PSP" file of folder, in the order the folder lists them.
    // A file that cannot be read as a preset is left out rather than shown as a default preset.
    static void LoadPhysicalPresets(const QString& folder)
    {
        physicalPresets.clear();
        if (folder.isEmpty())
            return;
        const QDir directory(folder);
        const QStringList files =
            directory.entryList({QStringLiteral("*.PSP")}, QDir::Files | QDir::CaseSensitive, QDir::Unsorted);
        for (const QString& file : files) {
            auto preset = std::make_unique<PatternPhysicalProperty>();
            if (preset->LoadFromFile(directory.filePath(file)))
                physicalPresets.push_back(std::move(preset));
        }
    }
    // ---------------------------------------------------------------------------------------------

    // ---- Start-up appearance step ---------------------------------------------------------------
    // Runs once at start-up, after the OpenGL check and before the main window is built: removes the
    // scratch folders earlier runs left in the temporary folder (only the ones the program recorded:
    // the temporary folder may be a folder of the user's) and restarts their numbering at 1000,
    // restarts the numbering of fabric texture images at 1, reads "Preferences/style.xml" of the
    // asset folder into the appearance preferences, fills the seam colour palette, and makes the
    // owning store of topstitch styles the linked library of the style list (the library's own list
    // when none was set). A second run keeps the store it made, so the list never points into a
    // deleted one.
    static void InitializeAppearanceDefaults();
    // The owning store of topstitch styles; none before the start-up step.
    static ElementPointerLibrary<TopStitchStyleProperty>* GetTopStitchStyleStore();
    // The number the next texture image a fabric saves for itself takes (after its name and "_").
    static std::int32_t& NextFabricImageNumber() { return nextFabricImageNumber; }
    // With the first OpenGL context current: makes the quadric and the unit-sphere display list the
    // scene markers share (telling the user "Failed to Create GL Call List." when no list can be
    // made), then gives the five program texts their fonts. Later runs keep the quadric and list.
    static void InitializeGL();
    // ---------------------------------------------------------------------------------------------

    // ---- Material shapes --------------------------------------------------------------------------
    // The material shapes registered with the library (not owned); the material meshes walk them to
    // keep every mesh's texture slots in step with its material.
    static std::vector<MatShape*>& MatShapes() { return matShapes; }
    // ---------------------------------------------------------------------------------------------

private:
    static inline std::int32_t nextFabricImageNumber = 1;
    class MatShapeList : public IMatShapeList
    {
    public:
        void ForEachMatShape(const std::function<void(MatShape&)>& visit) override
        {
            for (MatShape* shape : std::vector<MatShape*>(matShapes))
                if (shape != nullptr)
                    visit(*shape);
        }
    };
    static inline std::vector<MatShape*> matShapes;
    static inline MatShapeList matShapeList;
    static inline const bool matShapeListRegistered = (IMatShapeList::Register(&matShapeList), true);

    static inline std::vector<std::unique_ptr<PatternPhysicalProperty>> physicalPresets;
    static inline PatternEditor* patternEditor = nullptr;
    static inline std::vector<Element*> patterns;
    static inline std::vector<Element*> seamLinePairs;
    static inline std::vector<Element*> fabrics;
    static inline std::vector<Element*> materials;
    static inline std::vector<Element*> textures;
    static inline std::vector<Element*> images;
    // The library is built during static initialisation; from then on the holders below it (the
    // garment item lists) purge it through PurgeLibrary.
    static inline const bool purgeRegistered = (SetLibraryPurge(&Library::PurgeUnreferencedElements), true);
};

} // namespace Velira
