/*
 * Turns draw batches into scene graph nodes, one geometry node with its own material for each
 * batch, in drawing order. UpdateMeshNodes walks the existing children beside the batches, reuses
 * a node whose shader matches, and inserts or removes the others. Show copies a batch into its
 * node and uploads its textures; SetTime comes after it, since it reads the shader that Show has
 * set. When rendering, Qt compares the materials to merge draw calls, and MeshShader hands their
 * values and textures to the shader.
 */
#include "engine/widgets/qt/MeshNode.h"

#include "engine/widgets/qt/Shader.h"

#include <QtQuick/QQuickWindow>
#include <QtQuick/QSGGeometryNode>
#include <QtQuick/QSGMaterial>
#include <QtQuick/QSGTexture>

#include <cmath>
#include <cstring>

namespace Tovrik {

// A QSGTexture belongs to the graphics context of one window, so the window is kept beside it. The
// version is that of the pixels last uploaded, and -1 before the first upload.
struct UploadedTexture {
    QQuickWindow* Window = nullptr;
    int Version = -1;
    std::unique_ptr<QSGTexture> Handle;
};

namespace {

// The uniform block that tools/bake_shader.py writes.
constexpr int OPACITY_OFFSET = 64;
constexpr int TIME_OFFSET = 68;
// Values of four floats align to 16 bytes, so the first is at 80 and not at 72, where the time
// ends. The third is at 80 + 2 * 16 = 112.
constexpr int VALUES_OFFSET = 80;
constexpr int MAIN_TEXTURE_BINDING = 1;

// Must agree with VertexLayout in order and size. Qt adds up the attributes' sizes to find their
// offsets, so there may be no padding: 8 + 8 + 4 + 3 * 8 = 44 bytes.
struct PackedVertex {
    Vector2 Position;
    Vector2 Uv0;
    std::uint8_t Color[4];
    Vector2 Uv1;
    Vector2 Uv2;
    Vector2 Uv3;
};

const QSGGeometry::AttributeSet& VertexLayout()
{
    using Attribute = QSGGeometry::Attribute;
    // Static, because the geometry refers to the layout and the layout to this array. The flag on
    // the first attribute marks the position, which Qt transforms itself when it merges meshes.
    static const Attribute attributes[] = {Attribute::create(0, 2, QSGGeometry::FloatType, true),
                                           Attribute::create(1, 2, QSGGeometry::FloatType),
                                           Attribute::create(2, 4, QSGGeometry::UnsignedByteType),
                                           Attribute::create(3, 2, QSGGeometry::FloatType),
                                           Attribute::create(4, 2, QSGGeometry::FloatType),
                                           Attribute::create(5, 2, QSGGeometry::FloatType)};
    static const QSGGeometry::AttributeSet layout{std::size(attributes), sizeof(PackedVertex), attributes};
    return layout;
}

std::uint8_t ToByte(float channel)
{
    // Clamps before converting, since a tint or vertex colour may leave 0 to 1. For example, 0.5
    // gives 127.5 and rounds to 128; a NaN fails both tests and gives 0.
    return channel >= 1 ? 255 : channel > 0 ? static_cast<std::uint8_t>(std::lround(channel * 255)) : 0;
}

// Meshes that show the same texture in a window get the same object, which is what lets their
// materials compare equal. The texture itself holds it weakly, so it is freed with the last
// material that uses it.
std::shared_ptr<UploadedTexture> Upload(Texture& texture, QQuickWindow& window)
{
    std::shared_ptr<UploadedTexture> uploaded = texture.Uploaded.lock();
    if (!uploaded || uploaded->Window != &window)
        texture.Uploaded = uploaded = std::make_shared<UploadedTexture>(UploadedTexture{&window});
    // Newer pixels replace the handle inside the shared object, so other materials that hold it
    // show them too.
    if (std::exchange(uploaded->Version, texture.Version) != texture.Version) {
        uploaded->Handle.reset(window.createTextureFromImage(texture.Pixels));
        uploaded->Handle->setFiltering(QSGTexture::Linear);
    }
    return uploaded;
}

struct MeshMaterial final : QSGMaterial {
    const Shader* Program = nullptr;
    std::vector<Material::Vector4> Values;
    std::vector<std::shared_ptr<UploadedTexture>> Textures;
    bool Repeats = false;
    float Time = 0;

    MeshMaterial() { setFlag(Blending); }

    // One type per shader, so Qt keeps a separate MeshShader for each and compares only materials
    // of the same shader. That makes the cast in compare valid.
    QSGMaterialType* type() const override { return &Program->Type; }
    QSGMaterialShader* createShader(QSGRendererInterface::RenderMode) const override;

    /// Neighbours that compare equal are drawn in one call.
    int compare(const QSGMaterial* material) const override
    {
        const auto& other = static_cast<const MeshMaterial&>(*material);
        if (Textures == other.Textures && Values == other.Values && Repeats == other.Repeats &&
            Time == other.Time)
            return 0;
        // Unequal materials need just some consistent order, and their addresses give one.
        return std::less<const QSGMaterial*>()(this, material) ? -1 : 1;
    }
};

class MeshShader final : public QSGMaterialShader {
public:
    explicit MeshShader(const Shader& shader)
    {
        setShaderFileName(VertexStage, QString::fromStdString(shader.Stem + ".vert.qsb"));
        setShaderFileName(FragmentStage, QString::fromStdString(shader.Stem + ".frag.qsb"));
    }

    bool updateUniformData(RenderState& state, QSGMaterial* current, QSGMaterial*) override
    {
        const auto& material = static_cast<const MeshMaterial&>(*current);
        QByteArray& block = *state.uniformData();
        const auto write = [&](qsizetype offset, const void* source, qsizetype size) {
            // The block ends with its last member, which may be shorter than a slot.
            if (size > 0 && offset < block.size())
                std::memcpy(block.data() + offset, source, std::min(size, block.size() - offset));
        };
        // Qt passes the inherited opacity here; it is not part of the vertex colours, so a fade
        // needs no new geometry.
        const float opacity = state.opacity();
        write(0, state.combinedMatrix().constData(), OPACITY_OFFSET);
        write(OPACITY_OFFSET, &opacity, sizeof(float));
        write(TIME_OFFSET, &material.Time, sizeof(float));
        write(VALUES_OFFSET, material.Values.data(), material.Values.size() * sizeof(Material::Vector4));
        return true;
    }

    void updateSampledImage(RenderState& state, int binding, QSGTexture** texture, QSGMaterial* current,
                            QSGMaterial*) override
    {
        const auto& material = static_cast<const MeshMaterial&>(*current);
        // Binding 1 is the main texture at index 0, binding 2 the shader's first other one at
        // index 1. Show must therefore have filled a texture for every binding that the shader
        // samples.
        QSGTexture* chosen = material.Textures[binding - MAIN_TEXTURE_BINDING]->Handle.get();
        const auto wrap = material.Repeats ? QSGTexture::Repeat : QSGTexture::ClampToEdge;
        chosen->setHorizontalWrapMode(wrap);
        chosen->setVerticalWrapMode(wrap);
        chosen->commitTextureOperations(state.rhi(), state.resourceUpdateBatch());
        *texture = chosen;
    }
};

QSGMaterialShader* MeshMaterial::createShader(QSGRendererInterface::RenderMode) const
{
    return new MeshShader(*Program);
}

class MeshNode final : public QSGGeometryNode {
public:
    MeshNode()
    {
        // Lets setGeometry delete the geometry it replaces. The material is a member, so its
        // ownership flag must stay unset.
        setFlag(OwnsGeometry);
        setMaterial(&look);
    }

    void Show(const DrawBatch& batch, const DrawState& state, QQuickWindow& window)
    {
        look.Program = batch.Program;
        look.Values = batch.Values;
        look.Repeats = batch.Repeats;
        // Collected apart from the old list, which keeps the current uploads alive meanwhile.
        // Clearing that list first could free a texture that the new batch still uses, and upload
        // it again.
        std::vector<std::shared_ptr<UploadedTexture>> textures;
        for (const std::shared_ptr<Texture>& texture : batch.Textures)
            textures.push_back(Upload(*texture, window));
        look.Textures = std::move(textures);
        ShowTriangles(batch.Triangles, state);
        markDirty(DirtyGeometry | DirtyMaterial);
    }

    void SetTime(float time)
    {
        // Without a clock the time stays 0, so such meshes still compare equal and nothing is
        // redrawn as time passes.
        if (!look.Program->UsesClock)
            return;
        look.Time = time;
        markDirty(DirtyMaterial);
    }

    const Shader* Program() const { return look.Program; }

private:
    void ShowTriangles(const VertexBuffer& triangles, const DrawState& state)
    {
        // Qt only merges the draw calls of meshes with 16-bit indices.
        const bool small = triangles.Vertices.size() < 0xFFFF;
        const int indexType = small ? QSGGeometry::UnsignedShortType : QSGGeometry::UnsignedIntType;
        // The index type of a geometry is fixed when it is made, so crossing the limit takes a new
        // one. With 65534 vertices the indices have 16 bits, with 65535 they have 32.
        if (!geometry() || geometry()->indexType() != indexType) {
            auto* fresh = new QSGGeometry(VertexLayout(), 0, 0, indexType);
            fresh->setDrawingMode(QSGGeometry::DrawTriangles);
            setGeometry(fresh);
        }
        geometry()->allocate(int(triangles.Vertices.size()), int(triangles.Indices.size()));

        auto* packed = static_cast<PackedVertex*>(geometry()->vertexData());
        // The graphic's y grows upwards and the item's downwards: with the origin at y = 50, a
        // vertex at y = 20 lands at 30.
        for (const Vertex& vertex : triangles.Vertices) {
            const Color color = vertex.Color * state.Tint;
            *packed++ = {{state.Origin.X + vertex.Position.X, state.Origin.Y - vertex.Position.Y},
                         vertex.Uv0,
                         {ToByte(color.R), ToByte(color.G), ToByte(color.B), ToByte(color.A)},
                         vertex.Uv1,
                         vertex.Uv2,
                         vertex.Uv3};
        }
        const std::uint32_t* indices = triangles.Indices.data();
        if (small)
            std::copy_n(indices, triangles.Indices.size(), geometry()->indexDataAsUShort());
        else
            std::copy_n(indices, triangles.Indices.size(), geometry()->indexDataAsUInt());
    }

    MeshMaterial look;
};

} // namespace

QSGNode* UpdateMeshNodes(QSGNode* root, const std::vector<DrawBatch>& batches, const DrawState& state,
                         QQuickWindow& window)
{
    if (!root)
        root = new QSGNode;
    auto* node = static_cast<MeshNode*>(root->firstChild());
    for (const DrawBatch& batch : batches) {
        MeshNode* shown = node;
        // With nodes A, B, C and batches A, C, the first is reused, a new C goes in before B, and
        // the old B and C are removed below. A reused node keeps its mesh when only the time has
        // moved on.
        if (node && node->Program() == batch.Program) {
            if (state.BatchesChanged)
                node->Show(batch, state, window);
            node = static_cast<MeshNode*>(node->nextSibling());
        } else {
            shown = new MeshNode;
            shown->Show(batch, state, window);
            node ? root->insertChildNodeBefore(shown, node) : root->appendChildNode(shown);
        }
        shown->SetTime(state.Time);
    }
    while (node) {
        // The next sibling is read before the node is removed, as removal cuts its links. The node
        // is deleted at the end of each pass.
        const std::unique_ptr<MeshNode> unused(
            std::exchange(node, static_cast<MeshNode*>(node->nextSibling())));
        root->removeChildNode(unused.get());
    }
    return root;
}

} // namespace Tovrik
