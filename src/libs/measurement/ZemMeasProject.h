// ZemMeasProject.h: a measurement project, the store of stages and values behind report pages.
#pragma once

#include <ZemMeasColorScale.h>
#include <ZemMeasCsv.h>

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace Zem::Measurement {

class SqlConnection;

/// A project cannot be opened, read or written. The text is "project: reason"; a password in a URL is not in it.
class ProjectError : public Exception
{
public:
    using Exception::Exception;
};

enum class OpenMode_t {
    READ,  ///< an existing project; needs no right to write
    WRITE, ///< an existing project
    CREATE ///< as WRITE, and a new project is made where there is none
};

/// What a project knows of a token, apart from its values. A plain value.
struct ProjectToken
{
    std::int64_t id = 0;
    QString name;
    QString title; ///< display text, without the unit
    ColumnType_t type = ColumnType_t::TEXT;
    UnitData unit;    ///< without quantity when there is no unit, or none that can be converted
    QString unitText; ///< empty means none
    unsigned int modified = 0;
};

/// Number in the token's unit; integer, or UTC milliseconds since 1970-01-01; text. By the type of the token.
using StoredValue = std::variant<double, std::int64_t, QString>;

struct StageValue
{
    std::int64_t token = 0; ///< ProjectToken::id
    StoredValue value;
};

struct ImportOptions
{
    QString prefix; ///< stands before every token name
    /// The column that holds the number of the stage; without it each row is a stage, in their order.
    QString stageColumn;
    unsigned int firstStage = 1; ///< of rows numbered by their order
};

struct ImportResult
{
    QStringList tokens;  ///< names, by column; that of the stages is no token
    QStringList changed; ///< those of them whose values changed or are new
    std::size_t stages = 0;
    std::size_t values = 0;
};

/// An open project: one SQLite file, or a PostgreSQL database by its URL, "postgresql://user:password@host:port/name";
/// ":memory:" with CREATE is a project that lives as long as the object.
/// Each operation sees what other processes have stored until then. To be used from the thread that made it.
class Project
{
public:
    /// Throws ProjectError when there is no project (READ, WRITE), when the place holds something else, when the
    /// project was written by a newer release, is damaged or out of reach.
    Project(QString const &location, OpenMode_t mode);
    ~Project();
    Project(Project const &) = delete;
    Project &operator=(Project const &) = delete;

    /// For messages: the file name, or the URL without its password.
    QString const &name() const;

    /// Numbers of all stages, ascending. Throws ProjectError, as do all operations below.
    std::vector<unsigned int> stages() const;
    /// All tokens, in the order in which they came in.
    std::vector<ProjectToken> tokens() const;
    /// All values of a stage; empty when there is no such stage.
    std::vector<StageValue> values(unsigned int stage) const;

    /// The numbers of tokens over all stages, in the base unit. `tokens` holds names with commas in between; one that
    /// ends with "*" stands for all names that begin so. `unit` (never null) receives the unit of the first token. Also
    /// throws ProjectError when a name stands for none, when values are no numbers, or when the quantities differ.
    std::vector<double> numbers(QString const &tokens, UnitData *unit) const;

    /// The colour scale for what the project shows; none when none was stored.
    std::optional<ColorScale> colorScale() const;
    void setColorScale(ColorScale const &scale);

    /// A number that differs from an earlier one when the project has changed in between. Cheap enough to be asked
    /// before every use of something kept: what other processes have changed shows up to a millisecond late.
    std::int64_t revision() const;

    /// Takes a table over, whole or not at all. The names of the columns become token names: blanks turn into "_", and
    /// what is no letter, digit or one of . _ - + \ is dropped. The values of a token that exists are replaced, all of
    /// them; its counter moves only when a value, the type or the unit is not what it was. Throws ImportError when the
    /// stage column is missing or does not hold one whole number for each row.
    ImportResult importTable(CsvTable const &table, ImportOptions const &options = {});

private:
    struct Revision;

    std::unique_ptr<SqlConnection> connection_;
    std::unique_ptr<Revision> revision_;
};

/// The token name for a column name, empty when nothing of it is left.
QString makeTokenName(QString const &columnName);

} // namespace Zem::Measurement
