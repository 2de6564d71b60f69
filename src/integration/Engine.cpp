#include "Engine.h"

#include "FaultTest.h"
#include "PointBlocks.h"
#include "VectorState.h"

#include <oneapi/tbb/info.h>
#include <oneapi/tbb/parallel_pipeline.h>
#include <oneapi/tbb/task_arena.h>

#include <algorithm>
#include <atomic>
#include <cfenv>
#include <optional>
#include <vector>

namespace integration {

namespace {

// A stage of the sum may run on any thread of the pool. It runs under the caller's
// floating-point environment (above all its rounding) and with this thread's flags cleared, so
// that the stage's single test of the flags sees its own operations and nothing else; the thread
// gets its own environment, flags included, back afterwards. So the caller's flags, when the
// caller runs a stage itself, are left as they were.
class StageEnvironment {
public:
    explicit StageEnvironment(const std::fenv_t& caller)
    {
        std::fegetenv(&own_);
        std::fesetenv(&caller);
        std::feclearexcept(FE_ALL_EXCEPT);
        runtime::clearUpperVectorState();  // see VectorState.h
    }
    ~StageEnvironment() { std::fesetenv(&own_); }

    StageEnvironment(const StageEnvironment&) = delete;
    StageEnvironment& operator=(const StageEnvironment&) = delete;

private:
    std::fenv_t own_;
};

// One block on its way through the pipeline: its points, then their terms.
struct EvaluatedBlock {
    PointBlock points;
    std::vector<double> terms;  // termine at each point: valore × passo
    double lastValue = 0;       // valore at the last point
    bool faulty = false;        // the evaluation or a product raised a fault flag
};

// Evaluates the integrand and the term at every point of the block, testing the flags once.
void evaluate(Integrand integrand, double n, double passo, EvaluatedBlock& block)
{
    double* const terms = block.terms.data();
    std::size_t k = 0;
    double value = 0;
    block.points.forEachPoint([&](double z) {
        value = valueAt(integrand, z, n);
        terms[k++] = value * passo;
    });
    block.lastValue = value;
    block.faulty = runtime::faultFlagged();
}

// The sum's own chain: integrale := termine + integrale at each point, in order. Out of line so
// that the running sum stays in a register: inlined into the pipeline's stage, it was kept in
// memory and every addition waited for a store and a load as well.
[[gnu::noinline]] double addTerms(const double* terms, std::size_t count, double integrale)
{
    for (std::size_t k = 0; k < count; ++k)
        integrale = terms[k] + integrale;
    return integrale;
}

unsigned machineThreads()
{
    return static_cast<unsigned>(oneapi::tbb::info::default_concurrency());
}

// What the adder has added so far: the fields as they stand after its last block.
struct SumSoFar {
    double integrale = 0;
    double termine = 0;
    double valore = 0;
    std::uint64_t points = 0;
};

// The pipeline of one sum: blocks of points cut in order, evaluated in parallel, added in order.
// It stops at the first block whose evaluation or additions raised a fault flag, and adds
// nothing of that block or of any after it.
class BlockPipeline {
public:
    BlockPipeline(Integrand integrand, const SumInputs& inputs, const SumFields& fields,
                  double start, const EngineOptions& options)
        : integrand_(integrand)
        , n_(inputs.n)
        , passo_(fields.passo)
        , blockPoints_(options.blockPoints == 0 ? 1 : options.blockPoints)
        , threads_(static_cast<int>(engineThreads(options)))
        , tokens_(4 * std::min(engineThreads(options), machineThreads()))
        , slots_(tokens_)
        , blocks_(start, inputs.z2, blockPoints_, std::fegetround() == FE_TONEAREST)
        , sum_{0, fields.termine, fields.valore, 0}
    {
        std::fegetenv(&callerEnvironment_);
    }

    void run()
    {
        using oneapi::tbb::filter_mode;
        using oneapi::tbb::make_filter;
        oneapi::tbb::task_arena arena(threads_);
        const auto cut
            = make_filter<void, EvaluatedBlock*>(filter_mode::serial_in_order,
                                                 [&](oneapi::tbb::flow_control& control) {
                                                     return produce(control);
                                                 });
        const auto evaluate = make_filter<EvaluatedBlock*, EvaluatedBlock*>(
            filter_mode::parallel, [&](EvaluatedBlock* block) { return evaluateBlock(block); });
        const auto addInOrder = make_filter<EvaluatedBlock*, void>(filter_mode::serial_in_order,
                                                                   [&](EvaluatedBlock* block) {
                                                                       add(block);
                                                                   });
        arena.execute(
            [&] { oneapi::tbb::parallel_pipeline(tokens_, cut & evaluate & addInOrder); });
    }

    const SumSoFar& sum() const { return sum_; }
    const std::optional<PointBlock>& faultyBlock() const { return faultyBlock_; }

private:
    // Serial, in order: cuts the next block of points.
    EvaluatedBlock* produce(oneapi::tbb::flow_control& control)
    {
        // At most tokens_ blocks are alive at once and they leave the adder in order, so block k
        // reuses the slot of block k - tokens_, which the adder is done with.
        EvaluatedBlock& slot = slots_[produced_++ % tokens_];
        bool more = false;
        if (!stopped_.load(std::memory_order_relaxed)) {
            const StageEnvironment environment(callerEnvironment_);
            more = blocks_.next(slot.points);
        }
        if (!more) {
            control.stop();
            return nullptr;
        }
        if (slot.terms.size() < blockPoints_)
            slot.terms.resize(blockPoints_);
        return &slot;
    }

    // In parallel: the values and terms of one block.
    EvaluatedBlock* evaluateBlock(EvaluatedBlock* block)
    {
        const StageEnvironment environment(callerEnvironment_);
        evaluate(integrand_, n_, passo_, *block);
        return block;
    }

    // Serial, in order: adds the terms of one block to the sum.
    void add(EvaluatedBlock* block)
    {
        if (faultyBlock_)
            return;  // blocks still in flight after a fault are not added
        const StageEnvironment environment(callerEnvironment_);
        if (!block->faulty) {
            const double* const terms = block->terms.data();
            const std::size_t count = block->points.count;
            const double integrale = addTerms(terms, count, sum_.integrale);
            if (!runtime::faultFlagged()) {
                sum_.integrale = integrale;
                sum_.termine = terms[count - 1];
                sum_.valore = block->lastValue;
                sum_.points += count;
                return;
            }
        }
        faultyBlock_ = block->points;
        stopped_.store(true, std::memory_order_relaxed);
    }

    const Integrand integrand_;
    const double n_;
    const double passo_;
    const std::size_t blockPoints_;
    const int threads_;
    // Blocks in flight: a few a thread, enough to keep every thread busy while the adder waits
    // for the next block in order, and a bounded memory whatever the interval (threads asked for
    // beyond the machine's cores would never run at once).
    const std::size_t tokens_;
    std::fenv_t callerEnvironment_;

    std::vector<EvaluatedBlock> slots_;
    std::size_t produced_ = 0;  // blocks cut so far; touched by produce() only
    PointBlocks blocks_;        // touched by produce() only
    SumSoFar sum_;              // touched by add() only
    std::optional<PointBlock> faultyBlock_;
    std::atomic<bool> stopped_{false};  // set by add(), read by produce()
};

}  // namespace

unsigned engineThreads(const EngineOptions& options)
{
    return options.threads != 0 ? options.threads : machineThreads();
}

EngineRoute engineRoute(const SumInputs& inputs, const EngineOptions& options)
{
    const double start = firstPoint(inputs.z1);
    if (!(start <= inputs.z2))
        return EngineRoute::NoPoint;
    // A short sum is over before threads would pay off.
    const bool shortSum = inputs.z2 - start < static_cast<double>(options.plainBelow) * step;
    return shortSum ? EngineRoute::PointByPoint : EngineRoute::Blocks;
}

void sumFast(Integrand integrand, const SumInputs& inputs, SumFields& fields, std::uint64_t& points,
             const EngineOptions& options)
{
    const std::optional<double> start = beginSum(inputs, fields);
    if (!start)
        return;

    // A fault flag raised before the sum fires at the first point's test: the plain sum's steps
    // report it there.
    if (runtime::faultFlagged() || engineRoute(inputs, options) != EngineRoute::Blocks) {
        addPointsFrom(integrand, inputs, *start, fields, points);
        return;
    }

    BlockPipeline pipeline(integrand, inputs, fields, *start, options);
    pipeline.run();
    const SumSoFar& sum = pipeline.sum();
    fields.integrale = sum.integrale;
    fields.termine = sum.termine;
    fields.valore = sum.valore;
    points += sum.points;
    // The faulty block again, point by point, on this thread: the plain sum's steps raise its
    // error at its first faulty point, with this thread's flags as the plain sum has them.
    // Only a block whose own operations raised a fault flag comes here, so the same operations
    // raise it again and the sum ends inside that block; were it not so, the sum would still
    // come out as the plain sum, by going on to the end.
    if (pipeline.faultyBlock())
        addPointsFrom(integrand, inputs, pipeline.faultyBlock()->first, fields, points);
}

}  // namespace integration
