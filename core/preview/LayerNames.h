#pragma once

#include "core/preview/PreviewSettings.h"

#include <array>

// Which picture files make up a preview. The job preview and a plug-in's own previews share the namers.

namespace core {

/// The points in which previews may differ. As it stands, the job preview's.
struct LayerRules {
    bool combinationCountsPages = true; ///< the pages per sheet turn a combination, too
    bool combinationHasBorders = true;
    bool bookletMustFitSheet = true; ///< no base for a booklet that is bound along the sheet's short edge
};

/// A layer's file below its folder, without the extension; none when the layer is left out.
using LayerName = std::optional<String>;

LayerName BackgroundLayerName(const PreviewSettings&, const LayerRules&);
LayerName BaseLayerName(const PreviewSettings&, const LayerRules&);
LayerName PrintLayerName(const PreviewSettings&, const LayerRules&);
LayerName PosterLayerName(const PreviewSettings&, const LayerRules&);
LayerName SingleBorderLayerName(const PreviewSettings&, const LayerRules&);
LayerName DoubleBorderLayerName(const PreviewSettings&, const LayerRules&);
LayerName DuplexLayerName(const PreviewSettings&, const LayerRules&);
LayerName BindingLayerName(const PreviewSettings&, const LayerRules&);
LayerName PunchLayerName(const PreviewSettings&, const LayerRules&);
LayerName StapleLayerName(const PreviewSettings&, const LayerRules&);

using LayerNamer = LayerName (*)(const PreviewSettings&);

/// One of the namers above, held to one preview's rules.
template <auto Namer, LayerRules Rules = LayerRules{}>
LayerName NamerFor(const PreviewSettings& settings)
{
    return Namer(settings, Rules);
}

struct LayerDefEntry {
    LayerNamer namer = nullptr;
    StringView folder;
};

inline constexpr std::size_t kLayerCount = 10;
using LayerTable = std::array<LayerDefEntry, kLayerCount>;

/// Gives each namer its folder. They come in drawing order, which is the order above.
LayerTable MakeLayerTable(const std::array<LayerNamer, kLayerCount>&);

/// The job preview's layers.
extern const LayerTable layerDef;

/// The layer's file in the driver's picture folder.
std::optional<String> LayerPath(const LayerDefEntry&, const PreviewSettings&);

} // namespace core
